#pragma once

#include <memory>

namespace qa {

class EntityBehaviourBase;

/// A share in a behaviour, whose memory lasts to the end of the frame in which the last share is dropped.
using SharedBehaviour = std::shared_ptr<EntityBehaviourBase>;

} // namespace qa
