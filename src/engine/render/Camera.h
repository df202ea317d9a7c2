#pragma once

#include "engine/object/Inject.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace qa {

class RenderScene;
class Screen;

/// An orthographic camera looking along its node's forward. While none is enabled, only the screen's UI is drawn.
/// Screen points are in canvas units from the bottom left.
class Camera : public Component {
public:
    /// The camera that draws the world, if one is enabled.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Half the visible height.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    Color Background() const { return _background; }

    /// What it sees on the screen as that is now.
    View GetView() const;
    /// Starts in front of everything that is drawn, `View::Reach` behind the node.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Inject<RenderScene> _renderScene;
    Inject<Screen> _screen;
    float _size = 5;
    Color _background{0, 0, 0};
};

} // namespace qa
