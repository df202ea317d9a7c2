#include "game/core/events/AppEventProvider.h"

#include "engine/object/Log.h"

namespace qa {

void AppEventProvider::ReportError(std::string_view className, std::string_view methodName, std::string_view message) {
    Log::Warning("{}.{}: {}", className, methodName, message);
    TriggerEvent(AppEventType::Analytics, GameEvents::LogError, {className, methodName, message});
}

} // namespace qa
