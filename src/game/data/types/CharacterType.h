#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// What kind of character it is; `Default` is the staff. The values are bits, so that a map point can serve several.
QA_ENUM(CharacterType, None = 0, Default = 2, Visitor = 4, Gardener = 8, BuildWorker = 16, CollectionService = 32);

} // namespace qa
