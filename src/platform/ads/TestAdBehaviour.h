#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// How the test ads answer. `Late` is slow to start and to load; `NeverStarts` tells only until they have started.
QA_ENUM(TestAdBehaviour, Normal, Late, NoFill, DisplayError, NeverStarts);

} // namespace qa
