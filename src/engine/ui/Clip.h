#pragma once

#include "engine/scene/Component.h"

namespace qa {

/// What lies below its widget is neither drawn nor touched outside the widget's rectangle.
class Clip : public Component {
public:
    void Validate() const override;
};

} // namespace qa
