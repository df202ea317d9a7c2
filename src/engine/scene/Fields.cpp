/*
 * Fills and copies objects through a list of fields, each a pointer to a value with functions that
 * know its type. Load takes the attributes, then the child elements, then the field added by Rest,
 * and checks last that the required ones were given. FindLinkTarget turns a path into the node or
 * component that a link points to.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

#include <fmt/core.h>

namespace qa {

void Fields::Load(const Element& element, Node* context) const {
    for (const Attribute& attribute : element.attributes) {
        LoadAttribute(element, attribute, context);
    }

    const Field* rest = Find("");
    std::vector<const Element*> body;
    std::vector<const Field*> loaded;
    const auto isLoaded = [&](const Field* field) { return std::count(loaded.begin(), loaded.end(), field) > 0; };
    for (const Element& child : element.children) {
        const Field* field = Find(child.tag);
        if (field != nullptr && field->load != nullptr) {
            // The last argument is true only for the first child with this tag: three such
            // children replace a list's defaults with three items, instead of clearing it each
            // time.
            field->load(field->value, child, context, !isLoaded(field));
            loaded.push_back(field);
        } else if (rest != nullptr) {
            body.push_back(&child);
        } else {
            throw ContentError(child.where, fmt::format("<{}> cannot hold a <{}>", element.tag, child.tag));
        }
    }
    // Runs even when no child is left over, so the value then gets an empty body.
    if (rest != nullptr) {
        rest->loadBody(rest->value, body);
    }

    for (const Field& field : _fields) {
        if (field.required && element.Value(field.name).empty() && !isLoaded(&field)) {
            throw ContentError(element.where, fmt::format("<{}> needs \"{}\"", element.tag, field.name));
        }
    }
}

void Fields::LoadAttribute(const Element& element, const Attribute& attribute, Node* context) const {
    const Field* field = Find(attribute.name);
    if (field == nullptr || field->parse == nullptr) {
        throw ContentError(attribute.where, fmt::format("<{}> has no field \"{}\"", element.tag, attribute.name));
    }
    try {
        // BadValue knows nothing of the place in the content, so it is turned into a ContentError
        // at the attribute.
        field->parse(field->value, attribute.value, context);
    } catch (const BadValue& error) {
        throw ContentError(attribute.where, fmt::format("{} of <{}>: {}", attribute.name, element.tag, error.what()));
    }
}

// Fields are paired by position, so Describe must declare the same fields in the same order for
// both objects.
void Fields::CopyFrom(const Fields& source, const CopyMap& copies) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].copy(_fields[i].value, source._fields.at(i).value, copies);
    }
}

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto field = std::find_if(_fields.begin(), _fields.end(), [&](const Field& f) { return f.name == name; });
    return field != _fields.end() ? &*field : nullptr;
}

Object* Fields::FindLinkTarget(std::string_view path, Node* context, bool (*fits)(Object&),
                               const std::type_info& type) {
    if (path.empty()) {
        return nullptr;
    }
    // Without a context, as in LoadRecord, a path that is not empty fails.
    Node* node = context != nullptr ? context->Find(path) : nullptr;
    if (node == nullptr) {
        throw BadValue(fmt::format("there is no node \"{}\"", path));
    }
    if (fits(*node)) {
        return node;
    }
    for (const std::unique_ptr<Component>& component : node->Components()) {
        if (fits(*component)) {
            return component.get();
        }
    }
    throw BadValue(fmt::format("the node \"{}\" has no {}", path, TypeName(type)));
}

} // namespace qa
