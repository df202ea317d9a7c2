#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Element.h"

namespace qa {

class ContentLibrary;
class NameScope;

/// Works out `use`, `params`, `in`, `repeat`, `let`, `if` and `$`, leaving a plain tree. Throws `ContentError`.
class Expander {
public:
    explicit Expander(const ContentLibrary& library) : _library(library) {}

    /// `given` are the attributes of the element that uses the definition: parameters and overrides.
    Element ExpandDefinition(const Element& definition, std::vector<Attribute> given = {});

private:
    static void BindParameters(const Element& definition, std::vector<Attribute>& given, NameScope& scope);
    Element ExpandElement(const Element& source, const NameScope& scope, std::vector<Attribute> overrides);
    void ExpandChildren(const Element& source, const NameScope& outer, std::vector<Element>& children);
    void ExpandRepeat(const Element& repeat, const NameScope& outer, std::vector<Element>& children);
    Element ExpandUse(Element user);
    const Element& FindUsed(const Element& user) const;

    const ContentLibrary& _library;
    std::vector<const Element*> _openDefinitions;
};

/// The kind of definition that an element with this tag is.
std::string_view KindOfTag(std::string_view tag);
/// Components are told from all other elements by their capital letter.
bool IsComponentTag(std::string_view tag);

} // namespace qa
