/*
 * Draws a label and measures it, parsing and laying out only on demand. The setters of text and
 * size drop what they make stale, and the const getters refill those caches. Preferred measures
 * use the full font size, while whatever concerns the label inside its widget goes through
 * LayoutIn, at the size shrunk to fit. Draw paints shadow, outline and face as separate passes
 * over that one layout.
 */
#include "engine/ui/text/Text.h"

#include <limits>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/DrawList.h"
#include "engine/ui/text/DistanceField.h"

namespace qa {

QA_COMPONENT(Text);

namespace {

// No line is too long for this width, so only newlines end one.
constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// In ems. The rest of the distance field's reach is needed to smooth the outline's own edge.
constexpr float ThickestOutline = 0.8F * DistanceField::Reach;

/// The share of the spare room that comes before the text.
template <class Align>
float ShareBefore(Align align) {
    // Rests on the order of the enumerators: Left and Top give 0, Center and Middle 0.5, Right and
    // Bottom 1.
    return static_cast<float>(align) / 2;
}

} // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", _face);
    fields("size", _fontSize);
    fields("minSize", _minFontSize);
    fields("wrap", _wrap);
    fields("lineSpacing", _lineSpacing);
    fields("align", _align);
    fields("valign", _verticalAlign);
    fields("outline", _outline);
    fields("outlineColor", _outlineColor);
    fields("shadow", _shadow);
    fields("shadowColor", _shadowColor);
}

void Text::Validate() const {
    // GlyphOf divides by the font size, so zero is refused. A minSize above the size passes, and
    // the text is then never shrunk.
    if (_fontSize <= 0 || _minFontSize.value_or(_fontSize) <= 0) {
        throw ContentError(Source(), "a text's size and minSize must be above 0");
    }
}

void Text::SetText(std::string_view text) {
    // Setting the same text again, even in every frame, costs a comparison and keeps all caches.
    if (text != _text) {
        _text = text;
        _parsed.reset();
        ForgetLayout();
    }
}

void Text::SetFontSize(float size) {
    if (size != _fontSize) {
        _fontSize = size;
        // The parsed text holds no sizes, so it stays.
        ForgetLayout();
    }
}

float Text::PreferredWidth() const {
    if (!_preferredWidth) {
        _preferredWidth = TextLayout(Parsed(), Style(), Unlimited).Size().x;
    }
    return *_preferredWidth;
}

float Text::PreferredHeight(float width) const {
    // Without wrapping the width changes nothing, so one cached height serves every width.
    const float room = _wrap ? width : Unlimited;
    if (!_preferredHeight || _preferredHeight->room != room) {
        _preferredHeight = {room, TextLayout(Parsed(), Style(), room).Size().y};
    }
    return _preferredHeight->result;
}

bool Text::Overflows() const {
    const auto* widget = GetNode().Get<RectTransform>();
    return widget != nullptr && !LayoutIn(widget->Size()).FitsIn(widget->Size());
}

float Text::DrawnFontSize() const {
    const auto* widget = GetNode().Get<RectTransform>();
    return widget != nullptr ? LayoutIn(widget->Size()).FontSize() : _fontSize;
}

Rect Text::DrawnRect() const {
    const auto* widget = GetNode().Get<RectTransform>();
    if (widget == nullptr || _text.empty()) {
        return {};
    }
    const Rect rect = widget->LocalRect();
    const Vec2 size = LayoutIn(rect.Size()).Size();
    // A text 120 wide, centred in a widget 200 wide, starts (200 - 120) * 0.5 = 40 from the left.
    // Y points up, so the room above is taken off the top edge, and then the text's height.
    const Vec2 min(rect.min.x + (rect.Size().x - size.x) * ShareBefore(_align),
                   rect.max.y - (rect.Size().y - size.y) * ShareBefore(_verticalAlign) - size.y);
    return {min, min + size};
}

const RichText& Text::Parsed() const {
    return _parsed ? *_parsed : _parsed.emplace(_text);
}

const TextLayout& Text::LayoutIn(Vec2 size) const {
    // The room is part of the cache, so a resized widget gets a new layout without having to tell
    // the text.
    if (!_layout || _layout->room != size) {
        _layout = {size, TextLayout::ShrunkToFit(Parsed(), Style(), _minFontSize.value_or(_fontSize), size)};
    }
    return _layout->result;
}

TextStyle Text::Style() const {
    return {.face = _face, .fontSize = _fontSize, .lineSpacing = _lineSpacing, .wrap = _wrap};
}

void Text::ForgetLayout() {
    _layout.reset();
    // While nobody has measured it, no layout rests on its size.
    if (_preferredWidth || _preferredHeight) {
        // Once these are empty the widget has been told, and further changes do not invalidate it
        // again until someone measures.
        _preferredWidth.reset();
        _preferredHeight.reset();
        InvalidateWidget();
    }
}

void Text::InvalidateWidget() const {
    if (auto* widget = GetNode().Get<RectTransform>()) {
        widget->InvalidateLayout();
    }
}

void Text::Draw(DrawList& list, const Rect& rect) const {
    // Every layer is faded by the label's alpha, so at 0 nothing would show.
    if (_text.empty() || GetColor().a <= 0) {
        return;
    }
    // Whole layers, so that no letter's outline lies over its neighbour.
    if (_shadow != Vec2(0)) {
        // Laid out for the unshifted size: the shifted rectangle's own could differ by rounding
        // and force a second layout.
        DrawLayer(list, {rect.min + _shadow, rect.max + _shadow}, LayoutIn(rect.Size()), Layer::Shadow);
    }
    if (_outline > 0) {
        DrawLayer(list, rect, LayoutIn(rect.Size()), Layer::Outline);
    }
    DrawLayer(list, rect, LayoutIn(rect.Size()), Layer::Face);
}

void Text::DrawLayer(DrawList& list, const Rect& rect, const TextLayout& layout, Layer layer) const {
    const std::vector<RichCharacter>& characters = Parsed().Characters();
    const int shown = _visibleCharacters == AllCharacters ? CharacterCount() : _visibleCharacters;
    const float top = rect.max.y - (rect.Size().y - layout.Size().y) * ShareBefore(_verticalAlign);
    const float size = layout.FontSize();
    for (int row = 0; row < std::ssize(layout.Lines()); ++row) {
        const TextLayout::Line& line = layout.Lines()[row];
        Vec2 pen(rect.min.x + (rect.Size().x - line.width) * ShareBefore(_align), top - layout.Baseline(row));
        if (!list.IsVisible(pen + Vec2(line.width / 2, 0), Vec2(line.width + size, 3 * size))) {
            continue;
        }
        // `i` and `shown` both count from the start of the whole text, so lines past the limit
        // draw nothing and earlier ones do not move.
        for (int i = line.first; i < std::min(line.end, shown); ++i) {
            // Sprites have neither shadow nor outline; in those layers they only move the pen on.
            if (!characters[i].sprite) {
                list.Add(GlyphOf(characters[i], pen, size, layer));
            } else if (layer == Layer::Face) {
                list.Add(Quad{.center = pen + Vec2(layout.Advance(i), layout.CapitalHeight()) / 2.0F,
                              .size = list.FitSprite(characters[i].sprite, Vec2(size * TextLayout::SpriteSize)),
                              .color = Color().WithAlpha(GetColor().a),
                              .sprite = characters[i].sprite});
            }
            pen.x += layout.Advance(i);
        }
    }
}

GlyphQuad Text::GlyphOf(const RichCharacter& character, Vec2 pen, float size, Layer layer) const {
    GlyphQuad glyph{.face = _face, .character = character.code, .origin = pen, .fontSize = size};
    const Color fade = Color().WithAlpha(GetColor().a);
    if (layer == Layer::Face) {
        glyph.color = character.color ? *character.color * fade : GetColor();
    } else {
        // A colour from a tag paints the face alone; the outline and shadow keep their own.
        glyph.color = (layer == Layer::Outline ? _outlineColor : _shadowColor) * fade;
        // The outline shrinks with the text: 4 at an authored size of 40 is 0.1 em, which is 2
        // when drawn at 20. The cap is 0.8 * 12 / 64 = 0.15 em. The shadow grows as much, so it
        // matches the outlined shape.
        glyph.growth = std::min(_outline / _fontSize, ThickestOutline) * size;
    }
    return glyph;
}

} // namespace qa
