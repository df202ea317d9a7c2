#include "engine/ui/text/Font.h"

#include <algorithm>
#include <array>

#include "engine/ui/text/FontFile.h"
#include "engine/ui/text/Utf8.h"

namespace qa {

namespace {

/// Measures come in whole pixels, so they are taken at a size where a pixel is a unit of the font's design.
constexpr int MeasuredPixelsPerEm = 2048;

struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(const FontFile& file, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(file.Get(), character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

float ToEms(int pixels) {
    return static_cast<float>(pixels) / MeasuredPixelsPerEm;
}

} // namespace

Font::Font(const std::filesystem::path& path)
    : _path(path),
      _measured(std::make_unique<FontFile>(path, MeasuredPixelsPerEm)),
      _lineHeight(ToEms(TTF_FontHeight(_measured->Get()))),
      _capitalHeight(ToEms(MetricsOf(*_measured, U'H').top)),
      _barsWidth(WidthBetweenBars({})) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        entry->second = ToEms(MetricsOf(*_measured, character).advance);
    }
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{first} << 32U | second);
    if (isNew) {
        // The library applies modern kerning tables only to whole strings, so the pair is measured as one.
        const std::array pair{first, second};
        entry->second = WidthBetweenBars({pair.data(), pair.size()}) - _barsWidth - Advance(first) - Advance(second);
    }
    return entry->second;
}

/// The bars kern with nothing, and keep a character's overhang out of the width.
float Font::WidthBetweenBars(std::u32string_view characters) const {
    std::string text = "|";
    for (const char32_t character : characters) {
        AppendCharacter(text, character);
    }
    text += '|';
    int width = 0;
    TTF_SizeUTF8(_measured->Get(), text.c_str(), &width, nullptr);
    return ToEms(width);
}

GlyphCoverage Font::Rasterise(char32_t character) {
    if (!_drawn) {
        _drawn = std::make_unique<FontFile>(_path, CoveragePixelsPerEm);
    }
    // The palette indices of a shaded glyph are its coverage.
    const Surface surface(TTF_RenderGlyph32_Shaded(_drawn->Get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) {
        return {};
    }
    const Metrics metrics = MetricsOf(*_drawn, character);
    GlyphCoverage coverage{.width = surface->w,
                           .height = surface->h,
                           .left = std::min(metrics.left, 0),
                           .top = std::max(metrics.top, TTF_FontAscent(_drawn->Get()))};
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        coverage.pixels.insert(coverage.pixels.end(), row, row + surface->w);
    }
    return coverage;
}

} // namespace qa
