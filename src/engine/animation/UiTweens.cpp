/*
 * Builds the tweens of widgets from pairs of a getter and a setter, which TweenProperty reads once
 * at the start and then writes at each progress. The component is both the target and what the
 * callables point to, so they are not used once it is gone.
 */
#include "engine/animation/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace qa {

namespace {

// `Value` is deduced from the getter, the setter and `to` alike, so all three must agree on the
// exact type.
template <class Target, class Value>
Tween TweenMember(Target& target, Value (Target::*read)() const, void (Target::*write)(Value), Value to,
                  float seconds) {
    return TweenProperty(target, to, seconds, std::bind_front(read, &target), std::bind_front(write, &target));
}

} // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    return TweenMember(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float to, float seconds) {
    // Every axis other than X is taken as Y.
    const int index = axis == Axis::X ? 0 : 1;
    const auto read = [&rect, index] { return rect.AnchoredPosition()[index]; };
    const auto write = [&rect, index](float value) {
        // Read afresh for each write, so the other axis can change meanwhile: X halfway from 0 to
        // 100 writes 50 beside the current Y.
        Vec2 position = rect.AnchoredPosition();
        position[index] = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenProperty(rect, to, seconds, read, write);
}

Tween TweenSize(RectTransform& rect, Vec2 to, float seconds) {
    return TweenMember(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween TweenHeight(RectTransform& rect, float to, float seconds) {
    const auto read = [&rect] { return rect.SizeDelta().y; };
    return TweenProperty(rect, to, seconds, read, std::bind_front(&RectTransform::SetHeight, &rect));
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenMember(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

// Touches the alpha alone, while TweenColor writes it along with the rest; run together on one
// graphic, the later write wins.
Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    const auto read = [&graphic] { return graphic.GetColor().a; };
    return TweenProperty(graphic, alpha, seconds, read, std::bind_front(&Graphic::SetAlpha, &graphic));
}

Tween TweenFade(CanvasGroup& group, float opacity, float seconds) {
    return TweenMember(group, &CanvasGroup::Opacity, &CanvasGroup::SetOpacity, opacity, seconds);
}

} // namespace qa
