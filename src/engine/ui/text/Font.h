#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/object/Enum.h"

namespace qa {

QA_ENUM(FontFace, Black, Medium);

/// A font file cannot be used. The message is one line for the player.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FontFile;

/// How much of each pixel a character covers, rows from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the baseline up to the first row.
    std::vector<std::uint8_t> pixels;
};

/// One typeface. Its measures are in ems: multiply by the font size.
class Font {
public:
    static constexpr int CoveragePixelsPerEm = 128;

    /// Throws `FontError`.
    explicit Font(const std::filesystem::path& path);
    ~Font();

    float LineHeight() const { return _lineHeight; }
    float CapitalHeight() const { return _capitalHeight; }
    float Advance(char32_t character);
    /// What to add to the advance of `first` when `second` follows.
    float Kerning(char32_t first, char32_t second);
    GlyphCoverage Rasterise(char32_t character);

private:
    float WidthBetweenBars(std::u32string_view characters) const;

    std::filesystem::path _path;
    std::unique_ptr<FontFile> _measured;
    std::unique_ptr<FontFile> _drawn; ///< Opened when the first glyph is drawn.
    float _lineHeight = 0;
    float _capitalHeight = 0;
    float _barsWidth = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
};

} // namespace qa
