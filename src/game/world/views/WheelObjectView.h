#pragma once

#include "game/core/BaseView.h"

namespace qa {

/// The wheel of fortune that stands in a level. A tap on it opens the wheel's window.
class WheelObjectView : public BaseView {
public:
    void Describe(Fields& fields) override;
};

} // namespace qa
