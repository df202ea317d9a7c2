/*
 * Reads XML into a tree of elements whose parts remember their file and line. pugixml parses a
 * private copy of the text in place, and the offset of a name or text in that buffer is turned
 * into a line by a search among the line ends. The finished tree has its own copies of tags, names
 * and values, so it outlives the buffer; its file names are views of interned strings.
 */
#include "engine/content/Element.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace qa {

namespace {

/// Turns a parsed document into elements. The text is parsed in place, so each name's address tells its line.
class XmlReader {
public:
    XmlReader(std::string_view text, std::string_view fileName) : _buffer(text), _file(InternFileName(fileName)) {
        // The line ends are gathered before `Read`, since parsing in place overwrites parts of the
        // buffer.
        for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Element Read() {
        pugi::xml_document document;
        // Naming the encoding keeps pugixml from guessing one and converting the text into another
        // buffer, which would make offsets from `_buffer` meaningless.
        const pugi::xml_parse_result result = document.load_buffer_inplace(
            _buffer.data(), _buffer.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
        if (!result) {
            throw ContentError(At(result.offset), fmt::format("broken XML: {}", result.description()));
        }
        // pugixml itself accepts several top-level elements, so a second one is refused here.
        if (const pugi::xml_node extra = document.document_element().next_sibling()) {
            throw ContentError(At(extra.offset_debug()), "broken XML: more follows the root element");
        }
        return Convert(document.document_element());
    }

private:
    SourceLocation At(std::ptrdiff_t offset) const {
        const auto lineEnd = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), offset);
        return {_file, static_cast<int>(lineEnd - _lineEnds.begin()) + 1};
    }

    // `position` must point into `_buffer`, as its distance from the start gives the line.
    void AddAttribute(Element& element, const char* name, const char* value, const char* position) const {
        const SourceLocation where = At(position - _buffer.data());
        if (element.Find(name) != nullptr) {
            throw ContentError(where, fmt::format("<{}> has \"{}\" twice", element.tag, name));
        }
        element.attributes.push_back({name, value, where});
    }

    Element Convert(pugi::xml_node source) const {
        Element element{source.name(), At(source.offset_debug())};
        for (const pugi::xml_attribute attribute : source.attributes()) {
            AddAttribute(element, attribute.name(), attribute.value(), attribute.name());
        }
        for (const pugi::xml_node child : source.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child));
            } else {
                // Text and CDATA arrive here; the default flags drop comments and processing
                // instructions. An element holds one text at most: in <a>x<b/>y</a> the "y" is
                // refused as a second "text".
                AddAttribute(element, "text", child.value(), child.value());
            }
        }
        return element;
    }

    std::string _buffer;
    std::string_view _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

} // namespace

const Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) {
            return &attribute;
        }
    }
    return nullptr;
}

std::string_view Element::Value(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute != nullptr ? std::string_view(attribute->value) : std::string_view();
}

void Element::Set(Attribute attribute) {
    for (Attribute& existing : attributes) {
        if (existing.name == attribute.name) {
            // The attribute keeps its place in the list but takes the new value and location.
            existing = std::move(attribute);
            return;
        }
    }
    attributes.push_back(std::move(attribute));
}

void Element::Remove(std::string_view name) {
    if (const Attribute* attribute = Find(name)) {
        // Attributes lie next to each other in the vector, so the pointer distance is the index.
        // Erasing invalidates pointers that `Find` gave out earlier.
        attributes.erase(attributes.begin() + (attribute - attributes.data()));
    }
}

Element ParseXml(std::string_view text, std::string_view fileName) {
    return XmlReader(text, fileName).Read();
}

std::string ReadContentFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ContentError({InternFileName(path.string())}, "the file cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace qa
