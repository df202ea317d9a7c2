#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// How the test store answers. `Late` is slow to start and to deliver; `Declines` refuses every payment; `NeverReady`
/// never starts; `LosesConfirmations` takes no confirmation in, so that each purchase is delivered again at every
/// start.
QA_ENUM(TestStoreBehaviour, Normal, Late, Declines, NeverReady, LosesConfirmations);

} // namespace qa
