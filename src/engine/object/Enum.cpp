/*
 * Keeps an enumeration's names and values, read from the text of its definition, and looks them up
 * in either direction by a linear search in order of declaration.
 */
#include "engine/object/Enum.h"

#include <algorithm>

#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"

namespace qa {

EnumTable::EnumTable(std::string_view typeName, std::string_view definition) : _typeName(typeName) {
    int next = 0;
    for (const std::string_view member : SplitList(definition, ',')) {
        const std::vector<std::string_view> sides = SplitList(member, '=');
        // Numbers members as C++ does: "X, Y = 5, Z" gives 0, 5 and 6.
        const int value = sides.size() > 1 ? ParseInt(sides[1]).value() : next;
        _entries.push_back({sides[0], value});
        next = value + 1;
    }
}

// When two members share a value, the first one declared gives the name. An unknown value gives an
// empty view.
std::string_view EnumTable::NameOf(int value) const {
    const auto entry = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.value == value; });
    return entry != _entries.end() ? entry->name : std::string_view();
}

std::optional<int> EnumTable::ValueOf(std::string_view name, LetterCase letterCase) const {
    for (const Entry& entry : _entries) {
        if (letterCase == LetterCase::Match ? entry.name == name : EqualsIgnoringCase(entry.name, name)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace qa
