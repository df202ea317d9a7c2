#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Defines `enum class Name : int` together with its names: `QA_ENUM(Side, Left, Right = 4);`.
/// An explicit value must be a decimal literal.
#define QA_ENUM(Name, ...) QA_DETAIL_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define QA_NESTED_ENUM(Name, ...) QA_DETAIL_ENUM(friend, Name, __VA_ARGS__)

#define QA_DETAIL_ENUM(linkage, Name, ...)                                         \
    enum class Name : int { __VA_ARGS__ };                                         \
    [[maybe_unused]] linkage const ::qa::EnumTable& EnumTableOf(Name /*unused*/) { \
        static const ::qa::EnumTable table(#Name, #__VA_ARGS__);                   \
        return table;                                                              \
    }                                                                              \
    static_assert(true)

namespace qa {

enum class LetterCase { Match, Ignore };

/// The names and values of one enumeration, in the order of its definition.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value = 0;
    };

    EnumTable(std::string_view typeName, std::string_view definition);

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Empty for a value that has no name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, LetterCase letterCase) const;

private:
    std::string_view _typeName;
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

/// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const std::string_view name = EnumTableOf(value).NameOf(static_cast<int>(value));
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Match) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// False for a number, from a file say, that is no member of `E`.
template <NamedEnum E>
bool IsDefined(E value) {
    return !EnumTableOf(value).NameOf(static_cast<int>(value)).empty();
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

} // namespace qa
