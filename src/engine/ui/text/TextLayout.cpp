/*
 * Breaks a text into lines and finds the font size at which it fits a room. The constructor
 * measures the advances once, in ems, so another size needs only new line breaks. ShrunkToFit
 * relies on this as it searches, calling BreakLines for each size it tries.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/object/Inject.h"
#include "engine/ui/text/Fonts.h"

namespace qa {

namespace {

/// A text in a rectangle of just its own measure must fit, whatever rounding did to that rectangle.
constexpr float Slack = 0.5F;
// Seven halvings leave 1/128 of the range: between 20 and 44 the result is within 0.19 of the
// limit.
constexpr int ShrinkSteps = 7;

bool IsGlyph(const RichCharacter& character) {
    return !character.sprite && character.code != U'\n';
}

std::vector<float> AdvancesOf(std::span<const RichCharacter> characters, Font& font) {
    std::vector<float> advances(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].sprite) {
            advances[i] = TextLayout::SpriteAdvance;
        } else if (IsGlyph(characters[i])) {
            // Kerning belongs to the first of a pair, and a sprite, a newline or the end of the
            // text makes no pair.
            const bool isKerned = i + 1 < characters.size() && IsGlyph(characters[i + 1]);
            const char32_t code = characters[i].code;
            advances[i] = font.Advance(code) + (isKerned ? font.Kerning(code, characters[i + 1].code) : 0);
        }
    }
    return advances;
}

} // namespace

TextLayout::TextLayout(const RichText& text, const TextStyle& style, float width) : _style(style) {
    Font& font = Resolve<Fonts>().Get(style.face);
    _lineHeight = font.LineHeight();
    _capitalHeight = font.CapitalHeight();
    _advances = AdvancesOf(text.Characters(), font);
    BreakLines(text.Characters(), width);
}

TextLayout TextLayout::ShrunkToFit(const RichText& text, const TextStyle& style, float minFontSize, Vec2 room) {
    TextLayout layout(text, style, room.x);
    const auto fitsAt = [&](float fontSize) {
        layout._style.fontSize = fontSize;
        layout.BreakLines(text.Characters(), room.x);
        // A word cut in two counts as not fitting, so the text shrinks before it breaks a word.
        return layout.FitsIn(room) && !layout._splitsWord;
    };
    // With no smaller size allowed, the constructor's layout stands whether it fits or not.
    if (minFontSize >= style.fontSize || fitsAt(style.fontSize)) {
        return layout;
    }
    float small = minFontSize;
    float tooLarge = style.fontSize;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (small + tooLarge) / 2;
        (fitsAt(middle) ? small : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the lines are broken again at the one to
    // keep. If that is still the minimum, the text may stick out.
    fitsAt(small);
    return layout;
}

Vec2 TextLayout::Size() const {
    if (_lines.empty()) {
        return Vec2(0);
    }
    // Spacing counts only between lines: three lines at 1.5 take 1 + 2 * 1.5 = 4 line heights.
    const float lines = 1 + static_cast<float>(_lines.size() - 1) * _style.lineSpacing;
    return {std::ranges::max(_lines, {}, &Line::width).width, lines * _lineHeight * FontSize()};
}

bool TextLayout::FitsIn(Vec2 room) const {
    return _lines.empty() || glm::all(glm::lessThanEqual(Size(), room + Slack));
}

float TextLayout::Baseline(int line) const {
    // Capitals and digits stand in the very middle of their line, which is where a button wants them.
    const float first = (_lineHeight + _capitalHeight) / 2;
    return (first + static_cast<float>(line) * _lineHeight * _style.lineSpacing) * FontSize();
}

void TextLayout::BreakLines(std::span<const RichCharacter> characters, float width) {
    _lines.clear();
    _splitsWord = false;
    for (int first = 0; first < std::ssize(characters);) {
        // TakeLine moves `first` on by at least one character, so the loop ends. A newline at the
        // very end adds no empty line.
        _lines.push_back(TakeLine(characters, first, width, first));
    }
}

TextLayout::Line TextLayout::TakeLine(std::span<const RichCharacter> characters, int first, float width, int& next) {
    Line line{.first = first, .end = first};
    Line wholeWords = line;
    int wordStart = first;
    for (; line.end < std::ssize(characters) && characters[line.end].code != U'\n'; ++line.end) {
        if (characters[line.end].code == U' ') {
            // Only the first of several spaces ends a word, so a wrapped line's width leaves them
            // all out.
            if (line.end > wordStart) {
                wholeWords = line;
            }
            wordStart = line.end + 1;
        } else if (_style.wrap && line.end > first && line.width + Advance(line.end) > width + Slack) {
            // With advances of 10 and a width of 35, "aa bb" reaches 40 at the first b. The line
            // goes back to "aa", 20 wide, and the next starts at that b. Without a whole word to
            // go back to, the word is cut here.
            const bool hasWholeWord = wholeWords.end > first;
            _splitsWord = _splitsWord || !hasWholeWord;
            next = hasWholeWord ? wordStart : line.end;
            return hasWholeWord ? wholeWords : line;
        }
        line.width += Advance(line.end);
    }
    // Steps over the newline, or past the end of the text.
    next = line.end + 1;
    return line;
}

} // namespace qa
