#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

namespace qa {

class RectTransform;

/// A widget that can be clicked. Its face, a child, gives way under the finger and springs back, so the button's own
/// place and scale stay free for animations.
class Button : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    /// One that is not still takes the touch, but neither moves nor clicks.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> Clicked;

protected:
    void OnDisable() override;
    void Update() override;

private:
    void Rest();
    void SetDepth(float depth);

    bool _interactable = true;
    Link<RectTransform> _face; ///< Rests at scale 1 and anchored position zero.
    float _pressedScale = 0.94F;
    float _pressedDrop = 0;

    bool _held = false;
    bool _under = false;
    float _depth = 0; ///< 0 at rest, 1 pressed; it overshoots both.
    float _speed = 0;
};

} // namespace qa
