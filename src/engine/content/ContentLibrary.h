#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Element.h"
#include "engine/object/Math.h"

namespace qa {

/// Every definition in the XML files of the content folder, by kind and id. A definition's kind is its tag (`model`,
/// `clip`, `sprite`), except that `node` and `widget` are both of kind `template`. docs/content.md describes the
/// format.
class ContentLibrary {
public:
    static constexpr std::string_view TemplateKind = "template";

    /// Reads every .xml file under `folder`; an empty path gives an empty library. Throws `ContentError`.
    explicit ContentLibrary(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    /// Adds the definitions of one file.
    void AddText(std::string_view xml, std::string_view fileName);

    /// The definition as it was written.
    const Element* Find(std::string_view kind, std::string_view id) const;
    /// The definition with its `use`, `repeat`, `let`, `if` and `$` worked out, and without its `id`.
    /// Throws `BadValue` for an unknown id and `ContentError` for a mistake inside.
    Element Expand(std::string_view kind, std::string_view id) const;
    /// In the order in which they were read: files by name, then top to bottom.
    std::vector<std::string> Ids(std::string_view kind) const;
    std::vector<std::string> Kinds() const;
    bool HasKind(std::string_view kind) const { return _kinds.contains(kind); }

    /// "#rrggbb", "#rrggbbaa" or a palette name, then optionally "*0.8" (darker; above 1, lighter) and "/0.5"
    /// (opacity).
    std::optional<Color> ParseColor(std::string_view text) const;

private:
    struct Kind {
        std::map<std::string, Element, std::less<>> definitions;
        std::vector<std::string> order;
    };

    void AddDefinition(Element definition);
    void AddPalette(const Element& palette);

    std::filesystem::path _folder;
    std::map<std::string, Kind, std::less<>> _kinds;
    std::map<std::string, Color, std::less<>> _palette;
};

} // namespace qa
