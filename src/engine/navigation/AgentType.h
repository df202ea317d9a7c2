#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// Who a navigation mesh is for. Builders have a mesh of their own on each construction site.
QA_ENUM(AgentType, Walker, Vehicle, Builder);

} // namespace qa
