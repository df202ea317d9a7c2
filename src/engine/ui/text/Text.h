#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/IMeasurable.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"

namespace qa {

struct GlyphQuad;

QA_ENUM(TextAlign, Left, Center, Right);
QA_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// A label of UTF-8 rich text, as `RichText` reads it. Setting the text is cheap: it is laid out only when someone
/// measures or draws it.
class Text : public Graphic, public IMeasurable {
public:
    static constexpr int AllCharacters = -1;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void Draw(DrawList& list, const Rect& rect) const override;

    /// With its tags.
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// What a reader sees: no tags, and an inline sprite as "[Name]".
    std::string PlainText() const { return Parsed().Plain(); }

    /// As authored; a text that shrinks to fit may be drawn smaller.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlign(TextAlign align) { _align = align; }

    /// Tags do not count; an inline sprite counts as one.
    int CharacterCount() const { return static_cast<int>(Parsed().Characters().size()); }
    int VisibleCharacters() const { return _visibleCharacters; }
    /// Shows only the first so many, where they stand in the whole text. Holds also for a new text.
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    /// Of its longest line at full size, with no wrapping.
    float PreferredWidth() const override;
    /// At full size, wrapped to `width` if it wraps.
    float PreferredHeight(float width) const override;
    /// Whether it sticks out of its widget, even when shrunk as far as it may be.
    bool Overflows() const;
    /// The size it is drawn at in its widget, once shrunk to fit.
    float DrawnFontSize() const;
    /// Where its lines stand in its widget, in the widget's own units; empty for an empty text.
    Rect DrawnRect() const;

protected:
    void OnEnable() override { InvalidateWidget(); }
    void OnDisable() override { InvalidateWidget(); }

private:
    enum class Layer { Shadow, Outline, Face };

    /// A result, and the room for which it was worked out.
    template <class Room, class Result>
    struct Cached {
        Room room;
        Result result;
    };

    const RichText& Parsed() const;
    const TextLayout& LayoutIn(Vec2 size) const;
    TextStyle Style() const;
    void ForgetLayout();
    void InvalidateWidget() const;
    void DrawLayer(DrawList& list, const Rect& rect, const TextLayout& layout, Layer layer) const;
    GlyphQuad GlyphOf(const RichCharacter& character, Vec2 pen, float size, Layer layer) const;

    std::string _text;
    FontFace _face = FontFace::Black;
    float _fontSize = 44;
    std::optional<float> _minFontSize;
    bool _wrap = false;
    float _lineSpacing = 1;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 1};
    Vec2 _shadow{0};
    Color _shadowColor{0, 0, 0, 0.3F};
    int _visibleCharacters = AllCharacters;

    mutable std::optional<RichText> _parsed;
    mutable std::optional<float> _preferredWidth;
    mutable std::optional<Cached<float, float>> _preferredHeight;
    mutable std::optional<Cached<Vec2, TextLayout>> _layout;
};

} // namespace qa
