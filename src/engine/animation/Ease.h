#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// How a change is spread over its time. `In` starts slowly, `Out` ends slowly; `Step` jumps at the very end.
QA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
        OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Step);

/// How far the change has come at `t`: exactly 0 up to 0 and exactly 1 from 1 on. Back and elastic overshoot.
float Evaluate(Ease ease, float t);

} // namespace qa
