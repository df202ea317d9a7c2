/*
 * Loads definitions and palette colours from XML into maps and answers lookups from them. The
 * constructor passes each file to `AddText`, which sends palettes to one map and all other
 * elements to the map of their kind. Definitions are stored as written and are worked out afresh
 * on each `Expand`, by an `Expander` that looks up what they use in this same library. A
 * definition may therefore use one that was read after it.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/content/Expander.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"

namespace qa {

namespace {

std::vector<std::filesystem::path> XmlFilesUnder(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::recursive_directory_iterator entries(folder, error);
    if (error) {
        throw ContentError({InternFileName(folder.string())}, "the content folder cannot be read: " + error.message());
    }
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : entries) {
        if (entry.path().extension() == ".xml") {
            files.push_back(entry.path());
        }
    }
    // Directories are listed in no particular order. Sorting fixes the order of `Ids`, and which
    // of two duplicates is reported as the second.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* const end = digits.data() + digits.size();
    // `from_chars` stops quietly at the first character that is not a hex digit, so the end is
    // compared to refuse text such as "12345g".
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (digits.size() == 6) {
        // Six digits get an opaque alpha byte: ff8000 becomes ff8000ff.
        bits = bits << 8U | 0xffU;
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xffU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Below 1 toward black, above 1 toward white.
Color Shaded(Color color, float shade) {
    const Color limit = shade < 1 ? Color{0, 0, 0, color.a} : Color{1, 1, 1, color.a};
    // A shade of 0.8 goes a fifth of the way to black, 1.5 goes half way to white, and 2 or more
    // is fully white. Alpha is kept, as both limits carry the colour's own.
    return Lerp(color, limit, Clamp01(std::abs(shade - 1)));
}

} // namespace

ContentLibrary::ContentLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (!_folder.empty()) {
        for (const std::filesystem::path& file : XmlFilesUnder(_folder)) {
            AddText(ReadContentFile(file), file.string());
        }
    }
}

void ContentLibrary::AddText(std::string_view xml, std::string_view fileName) {
    Element root = ParseXml(xml, fileName);
    if (root.tag != "content" || !root.attributes.empty()) {
        throw ContentError(root.where, "the root element must be a <content> that holds only definitions");
    }
    for (Element& child : root.children) {
        if (child.tag == "palette") {
            AddPalette(child);
        } else {
            AddDefinition(std::move(child));
        }
    }
}

void ContentLibrary::AddDefinition(Element definition) {
    // A copy, because the definition that holds the id is moved into the map below.
    const std::string id(definition.Value("id"));
    if (id.empty()) {
        throw ContentError(definition.where, fmt::format("this <{}> needs an id", definition.tag));
    }
    // A node and a widget share one kind, so they cannot have the same id.
    const std::string kindName(KindOfTag(definition.tag));
    if (const Element* first = Find(kindName, id)) {
        throw ContentError(definition.where, fmt::format("the {} \"{}\" is defined at {}:{} already", kindName, id,
                                                         first->where.file, first->where.line));
    }
    Kind& kind = _kinds[kindName];
    kind.order.push_back(id);
    kind.definitions.emplace(id, std::move(definition));
}

void ContentLibrary::AddPalette(const Element& palette) {
    for (const Attribute& entry : palette.attributes) {
        const std::optional<Color> color = ParseColor(entry.value);
        if (!color) {
            throw ContentError(entry.where, fmt::format("\"{}\" is not a colour", entry.value));
        }
        // Colour names are unique across all files: a second definition is an error and does not
        // override the first.
        if (!_palette.emplace(entry.name, *color).second) {
            throw ContentError(entry.where, fmt::format("the colour \"{}\" is defined already", entry.name));
        }
    }
}

const Element* ContentLibrary::Find(std::string_view kind, std::string_view id) const {
    const auto found = _kinds.find(kind);
    if (found == _kinds.end()) {
        return nullptr;
    }
    const auto definition = found->second.definitions.find(id);
    return definition != found->second.definitions.end() ? &definition->second : nullptr;
}

Element ContentLibrary::Expand(std::string_view kind, std::string_view id) const {
    const Element* definition = Find(kind, id);
    if (definition == nullptr) {
        throw BadValue(fmt::format("unknown {} \"{}\"", kind, id));
    }
    return Expander(*this).ExpandDefinition(*definition);
}

std::vector<std::string> ContentLibrary::Ids(std::string_view kind) const {
    const auto found = _kinds.find(kind);
    return found != _kinds.end() ? found->second.order : std::vector<std::string>();
}

std::vector<std::string> ContentLibrary::Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& [name, kind] : _kinds) {
        kinds.push_back(name);
    }
    return kinds;
}

std::optional<Color> ContentLibrary::ParseColor(std::string_view text) const {
    text = Trim(text);
    // Splitting at the last operator makes the operators apply from left to right: "red*0.8/0.5"
    // first works out "red*0.8" by recursion, then changes the opacity of the darkened colour.
    if (const std::size_t sign = text.find_last_of("*/"); sign != std::string_view::npos) {
        const std::optional<Color> base = ParseColor(text.substr(0, sign));
        const std::optional<float> amount = ParseFloat(text.substr(sign + 1));
        if (!base || !amount) {
            return std::nullopt;
        }
        // Opacity multiplies the alpha that is there: "/0.5" on a colour with alpha 0.5 gives
        // 0.25.
        return text[sign] == '*' ? Shaded(*base, *amount) : base->WithAlpha(base->a * Clamp01(*amount));
    }
    if (text.starts_with('#')) {
        return ParseHexColor(text.substr(1));
    }
    const auto named = _palette.find(text);
    return named != _palette.end() ? std::optional(named->second) : std::nullopt;
}

} // namespace qa
