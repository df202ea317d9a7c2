#pragma once

#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/Inject.h"
#include "engine/scene/Component.h"

namespace qa {

class Canvases;
class LayoutQueue;
class Screen;

QA_ENUM(CanvasSpace, Screen, World);

/// The top of a tree of widgets, which are drawn in the order of the tree. Canvases are not nested.
/// A screen canvas covers the screen, and its world space is canvas units from the bottom left corner.
/// A world canvas is seen through the camera.
class Canvas : public Component {
public:
    static constexpr float WorldScale = 0.01F;

    void Describe(Fields& fields) override;
    void Validate() const override;

    bool IsWorld() const { return _space == CanvasSpace::World; }
    /// Among canvases of one space, a higher one is in front.
    int Order() const { return _order; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BeforeDraw() override;

private:
    void CoverScreen();

    Inject<Canvases> _canvases;
    Inject<LayoutQueue> _layoutQueue;
    Inject<Screen> _screen;
    CanvasSpace _space = CanvasSpace::Screen;
    int _order = 0;
};

/// The canvases that are shown.
class Canvases {
public:
    /// World canvases, then screen canvases.
    const std::vector<Canvas*>& BackToFront() const { return _canvases; }

private:
    friend class Canvas;

    std::vector<Canvas*> _canvases;
};

} // namespace qa
