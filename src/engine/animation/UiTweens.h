#pragma once

#include "engine/animation/NodeTweens.h"

// Tweens of widgets. Their target is the component that they are given.

namespace qa {

class CanvasGroup;
class Graphic;
class RectTransform;

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
/// `axis` is X or Y.
Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float to, float seconds);
/// These two change the size delta.
Tween TweenSize(RectTransform& rect, Vec2 to, float seconds);
Tween TweenHeight(RectTransform& rect, float to, float seconds);

Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenFade(CanvasGroup& group, float opacity, float seconds);

} // namespace qa
