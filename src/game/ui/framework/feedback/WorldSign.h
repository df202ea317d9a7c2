#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace qa {

class Camera;
class WindowsSystem;

/// A sign that stands in the level and faces the camera: a price board, a building label, a popup. However close the
/// camera comes it is drawn no taller than `MaxHeight`, and it is not drawn where it would reach a HUD element, since
/// the HUD stands in front of the world. Only its looks change, so the game plays the same without a display.
class WorldSign : public Component {
public:
    /// In canvas units: 40 pixels of a screen 960 pixels high.
    static constexpr float MaxHeight = 88;

    void Describe(Fields& fields) override;

    /// Where it is drawn now, in canvas units from the bottom left; empty without a camera.
    Rect ScreenRect() const;
    /// Out of sight because it would reach the HUD.
    bool IsHidden() const { return _isHidden; }

private:
    void Awake() override;
    void BeforeDraw() override;
    Rect ProjectedRect(const Camera& camera) const;
    bool ReachesHud(const Rect& rect) const;

    Inject<WindowsSystem> _windows;
    /// The sign's own rectangle about its node, in the node's units; a widget's own rectangle when this is zero.
    Vec2 _size{0};
    Vec2 _center{0};
    Vec3 _scale{1};
    bool _isHidden = false;
};

} // namespace qa
