#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace qa {

struct Attribute {
    std::string name;
    std::string value;
    SourceLocation where;
};

/// An XML element that remembers where each piece of it was written. Text between its tags is its attribute "text".
struct Element {
    std::string tag;
    SourceLocation where;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    const Attribute* Find(std::string_view name) const;
    /// Empty when the attribute is absent.
    std::string_view Value(std::string_view name) const;
    /// Adds the attribute, or replaces the one of its name.
    void Set(Attribute attribute);
    void Remove(std::string_view name);
};

/// The root element of `text`. Throws `ContentError`, naming `fileName`, for broken XML.
Element ParseXml(std::string_view text, std::string_view fileName);
/// Throws `ContentError` when the file cannot be read.
std::string ReadContentFile(const std::filesystem::path& path);

} // namespace qa
