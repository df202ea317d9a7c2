#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/input/PointerHandlers.h"

namespace qa {

class RectTransform;

/// Lets a finger move `content` inside its parent, the viewport, with inertia and elastic ends, on unscaled time.
/// The content is anchored at the top (for a sideways list, at the left), so its anchored position is the scroll
/// position: zero at the start, y growing and x falling from there. Anyone may set or tween it.
class ScrollView : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    RectTransform& Content() const { return *_content; }
    /// The anchored positions at which the content rests.
    Rect Range() const;

    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    /// An axis that is switched off in mid-drag stands still.
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    void StopMovement();

    void OnGrab() override { StopMovement(); }
    bool WantsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override {}
    bool OnWheel(float notches) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    Vec2 Axes() const { return {_horizontal ? 1 : 0, _vertical ? 1 : 0}; }

    Link<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;

    /// A finger held it in this step. So it also glides on when whoever passed a drag to it vanishes in mid-drag.
    bool _dragged = false;
    Vec2 _velocity{0}; ///< Units a step.
    Vec2 _wheelTravel{0};
};

} // namespace qa
