#pragma once

#include "engine/object/Enum.h"

namespace qa {

QA_ENUM(Axis, X, Y, Z);

} // namespace qa
