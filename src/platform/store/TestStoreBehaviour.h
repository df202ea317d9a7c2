#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// How the test store answers. `Late` is slow to start and to deliver; `Declines` refuses every payment; `NeverReady`
/// never starts.
QA_ENUM(TestStoreBehaviour, Normal, Late, Declines, NeverReady);

} // namespace qa
