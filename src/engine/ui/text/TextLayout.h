#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace qa {

struct TextStyle {
    FontFace face = FontFace::Black;
    float fontSize = 0;
    float lineSpacing = 1; ///< Times the font's own distance between lines.
    bool wrap = false;
};

/// Where the characters of a text stand: broken into lines, at one font size. Lengths are in canvas units.
class TextLayout {
public:
    /// In ems: the box of an inline sprite, and the room it takes in its line.
    static constexpr float SpriteSize = 1.16F;
    static constexpr float SpriteAdvance = 1.3F;

    struct Line {
        int first = 0;
        int end = 0;     ///< After the last character.
        float width = 0; ///< Without the spaces at which it was wrapped.
    };

    /// A style that wraps breaks its lines at `width`.
    TextLayout(const RichText& text, const TextStyle& style, float width);
    /// At the largest size from `minFontSize` to the style's own at which the text fits into `room`.
    static TextLayout ShrunkToFit(const RichText& text, const TextStyle& style, float minFontSize, Vec2 room);

    float FontSize() const { return _style.fontSize; }
    const std::vector<Line>& Lines() const { return _lines; }
    /// Zero for an empty text.
    Vec2 Size() const;
    bool FitsIn(Vec2 room) const;

    float Advance(int character) const { return _advances[character] * FontSize(); }
    /// Down from the top of the text.
    float Baseline(int line) const;
    float CapitalHeight() const { return _capitalHeight * FontSize(); }

private:
    void BreakLines(std::span<const RichCharacter> characters, float width);
    /// The line that starts at `first`; `next` becomes the start of the one after it.
    Line TakeLine(std::span<const RichCharacter> characters, int first, float width, int& next);

    TextStyle _style;
    float _lineHeight = 0;        ///< In ems.
    float _capitalHeight = 0;     ///< In ems.
    std::vector<float> _advances; ///< In ems, kerned.
    std::vector<Line> _lines;
    bool _splitsWord = false;
};

} // namespace qa
