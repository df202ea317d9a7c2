#pragma once

#include "engine/object/Math.h"

namespace qa {

class Fields;

/// A look laid over a model's own colours: a highlight, a ghost.
struct Material {
    void Describe(Fields& fields);
    bool operator==(const Material&) const = default;

    Color color;
    /// How far the model's colours give way to `color`, from 0 to 1.
    float mix = 1;
    /// How much `mix` swings up and down, once in `period` seconds.
    float pulse = 0;
    float period = 1;
    float opacity = 1;
    float glow = 0;
};

} // namespace qa
