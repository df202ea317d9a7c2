#pragma once

#include "engine/object/Math.h"
#include "engine/scene/Component.h"

namespace qa {

class DrawList;
struct Rect;

/// What a widget shows in its rectangle. A widget's graphics are drawn in their order, and then its children.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether it stops the pointer, and hands it to its widget.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Adds its quads. `rect` is the widget's rectangle in its own space, which the list is set up for.
    virtual void Draw(DrawList& list, const Rect& rect) const = 0;

private:
    Color _color;
    bool _raycastTarget = false;
};

} // namespace qa
