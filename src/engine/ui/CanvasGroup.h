#pragma once

#include "engine/scene/Component.h"

namespace qa {

/// Fades or greys its widget and all below it, or lets touches through them.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    /// From 0, full colour, to 1.
    float Greyscale() const { return _greyscale; }
    void SetGreyscale(float greyscale) { _greyscale = greyscale; }
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

private:
    float _opacity = 1;
    float _greyscale = 0;
    bool _blocksTouches = true;
};

} // namespace qa
