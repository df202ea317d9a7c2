#pragma once

#include "engine/scene/Component.h"

namespace qa {

/// Scales its widget down, about its pivot, while the content that its layout lays out is taller than the widget, so
/// that the content stays within it. Give it a pivot on the side where the content starts.
class ShrinkToFit : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void Awake() override;
    void Update() override;

    /// Smaller than this it does not go, whatever the room.
    float _minScale = 0.5F;
};

} // namespace qa
