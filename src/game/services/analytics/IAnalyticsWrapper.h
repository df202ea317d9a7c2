#pragma once

#include "engine/object/Arguments.h"
#include "game/data/types/GameEvents.h"

namespace qa {

class ProjectSettings;

/// Puts game events into the words of one analytics service.
class IAnalyticsWrapper : public Object {
public:
    /// Starts the service.
    virtual void Init(const ProjectSettings& settings) = 0;
    /// Ignores the events that mean nothing to its service.
    virtual void SendEvent(GameEvents eventType, const Arguments& parameters) = 0;
};

} // namespace qa
