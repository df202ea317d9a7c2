#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/Handle.h"

namespace qa {

/// One argument of a window or a game event. Kinds never convert: an int is not read as a float, nor one enumeration
/// as another.
class Argument {
public:
    Argument(bool value) : _value(value) {}
    Argument(int value) : _value(value) {}
    Argument(float value) : _value(value) {}
    Argument(double value) : _value(value) {}
    Argument(std::string value) : _value(std::move(value)) {}
    Argument(std::string_view value) : _value(std::string(value)) {}
    Argument(const char* value) : _value(std::string(value)) {}

    template <NamedEnum E>
    Argument(E value) : _value(EnumValue{&EnumTableOf(value), static_cast<int>(value)}) {}

    template <class T>
    Argument(T* object) : _value(Handle<Object>(object)) {}

    template <class T, ObjectId ObjectSlot::*Counter>
    Argument(const detail::WeakPointer<T, Counter>& object) : Argument(object.Get()) {}

    /// Any other copyable value: a list of rewards, a pointer to a balance row.
    template <class T>
    static Argument Record(T value) {
        Argument argument(0);
        argument._value.emplace<std::any>(std::move(value));
        return argument;
    }

    /// The value when it is exactly a `T`: bool, int, float, double, std::string, an enumeration or a record's type.
    template <class T>
    std::optional<T> As() const {
        if constexpr (NamedEnum<T>) {
            const auto* member = std::get_if<EnumValue>(&_value);
            const bool matches = member != nullptr && member->table == &EnumTableOf(T{});
            return matches ? std::optional(static_cast<T>(member->value)) : std::nullopt;
        } else {
            const T* value = nullptr;
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
                value = std::get_if<T>(&_value);
            } else {
                value = std::any_cast<T>(std::get_if<std::any>(&_value));
            }
            return value != nullptr ? std::optional(*value) : std::nullopt;
        }
    }

    /// The object when it is a `T` and still there.
    template <class T>
    T* AsObject() const {
        const auto* handle = std::get_if<Handle<Object>>(&_value);
        return handle != nullptr ? dynamic_cast<T*>(handle->Get()) : nullptr;
    }

    /// For logs and reports: an enumeration gives its name, an object or a record its type.
    std::string ToString() const;

private:
    struct EnumValue {
        const EnumTable* table;
        int value;
    };

    std::variant<bool, int, float, double, std::string, EnumValue, Handle<Object>, std::any> _value;
};

/// A positional argument list: `{room, 3, RoomType::Hall}`. Reading a missing or wrong argument gives nothing.
class Arguments {
public:
    Arguments() = default;
    Arguments(std::initializer_list<Argument> values) : _values(values) {}

    void Add(Argument value) { _values.push_back(std::move(value)); }
    int Count() const { return static_cast<int>(_values.size()); }
    bool IsEmpty() const { return _values.empty(); }

    const Argument* At(int index) const { return index >= 0 && index < Count() ? &_values[index] : nullptr; }

    template <class T>
    std::optional<T> Get(int index) const {
        const Argument* argument = At(index);
        return argument != nullptr ? argument->As<T>() : std::nullopt;
    }

    template <class T>
    T* GetObject(int index) const {
        const Argument* argument = At(index);
        return argument != nullptr ? argument->AsObject<T>() : nullptr;
    }

    /// "[1, Hall, text]".
    std::string ToString() const;

private:
    std::vector<Argument> _values;
};

} // namespace qa
