#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/Element.h"
#include "engine/content/TextFormat.h"
#include "engine/object/Handle.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"

namespace qa {

/// The child elements that no named field claims.
using Body = std::span<const Element* const>;

/// The list of an object's authored fields, filled by its `Describe` and used to load, copy and check it.
///
/// A field is one of:
/// - a value with a `ParseText`, or an optional one: an attribute;
/// - a `Link` to a node or a component: an attribute holding a path, as `Node::Find` reads it;
/// - a vector of either: an attribute with commas between the items;
/// - a record (a struct with its own `Describe`), or a vector of them: child elements whose tag is the field's name.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        _fields.push_back(MakeField(name, value));
    }

    /// A field that content must give.
    template <class T>
    void Required(std::string_view name, T& value) {
        _fields.emplace_back(MakeField(name, value)).required = true;
    }

    /// A value made of all the remaining child elements by a `LoadBody(Body, T&)` declared beside `T`.
    template <class T>
    void Rest(T& value) {
        Field& field = _fields.emplace_back(Field{.value = &value, .copy = &CopyAs<T>});
        field.loadBody = [](void* target, Body body) { LoadBody(body, *static_cast<T*>(target)); };
    }

    /// Fills the fields from `element`; links are looked up from `context`. Throws `ContentError`, also for an
    /// attribute or a child that is no field. Where two fields have one name, the first gets the value.
    void Load(const Element& element, Node* context) const;
    /// Takes the values of `source`, a list of the same shape. Links into the copied tree follow `copies`.
    void CopyFrom(const Fields& source, const CopyMap& copies) const;

    template <class Record>
    static Fields Of(Record& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }

private:
    struct Field {
        std::string_view name;
        void* value = nullptr;
        bool required = false;
        void (*copy)(void* to, void* from, const CopyMap& copies) = nullptr;
        void (*parse)(void* value, std::string_view text, Node* context) = nullptr;
        void (*load)(void* value, const Element& element, Node* context, bool first) = nullptr;
        void (*loadBody)(void* value, Body body) = nullptr;
    };

    template <class T>
    static constexpr bool IsRecord = requires(T& value, Fields& fields) {
        value.Describe(fields);
    };

    template <class T>
    static constexpr bool IsRecordList = requires(T& list, Fields& fields) {
        list.emplace_back().Describe(fields);
    };

    template <class T>
    static Field MakeField(std::string_view name, T& value) {
        Field field{.name = name, .value = &value, .copy = &CopyAs<T>};
        if constexpr (IsRecord<T>) {
            field.load = [](void* target, const Element& element, Node* context, bool /*first*/) {
                Of(*static_cast<T*>(target)).Load(element, context);
            };
        } else if constexpr (IsRecordList<T>) {
            field.load = [](void* target, const Element& element, Node* context, bool first) {
                auto& list = *static_cast<T*>(target);
                if (first) {
                    list.clear();
                }
                Of(list.emplace_back()).Load(element, context);
            };
        } else {
            field.parse = [](void* target, std::string_view text, Node* context) {
                Parse(text, *static_cast<T*>(target), context);
            };
        }
        return field;
    }

    template <class T>
    static void Parse(std::string_view text, T& value, Node* /*context*/) {
        ParseText(text, value);
    }

    template <class T>
    static void Parse(std::string_view text, std::optional<T>& value, Node* context) {
        Parse(text, value.emplace(), context);
    }

    template <class T>
    static void Parse(std::string_view text, std::vector<T>& values, Node* context) {
        values.clear();
        for (const std::string_view item : SplitList(text, ',')) {
            Parse(item, values.emplace_back(), context);
        }
    }

    template <class T>
    static void Parse(std::string_view text, Link<T>& link, Node* context) {
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        link = dynamic_cast<T*>(FindLinkTarget(text, context, fits, typeid(T)));
    }

    template <class T>
    static void CopyAs(void* to, void* from, const CopyMap& copies) {
        Copy(*static_cast<T*>(to), *static_cast<T*>(from), copies);
    }

    template <class T>
    static void Copy(T& to, T& from, const CopyMap& copies) {
        if constexpr (IsRecord<T>) {
            Of(to).CopyFrom(Of(from), copies);
        } else {
            to = from;
        }
    }

    template <class T>
    static void Copy(std::vector<T>& to, std::vector<T>& from, const CopyMap& copies) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            Copy(to[i], from[i], copies);
        }
    }

    template <class T>
    static void Copy(Link<T>& to, Link<T>& from, const CopyMap& copies) {
        const auto copy = copies.find(dynamic_cast<const Object*>(from.Get()));
        to = copy != copies.end() ? dynamic_cast<T*>(copy->second) : from.Get();
    }

    /// The node at `path`, or its first component, that `fits`. Null for an empty path.
    static Object* FindLinkTarget(std::string_view path, Node* context, bool (*fits)(Object&),
                                  const std::type_info& type);
    const Field* Find(std::string_view name) const;
    void LoadAttribute(const Element& element, const Attribute& attribute, Node* context) const;

    std::vector<Field> _fields;
};

/// Reads a record that stands outside any scene: a shape, a clip, a sound.
template <class Record>
Record LoadRecord(const Element& element) {
    Record record;
    Fields::Of(record).Load(element, nullptr);
    return record;
}

} // namespace qa
