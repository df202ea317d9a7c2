/*
 * Sends events after a delay, and reports errors both to the log and to analytics.
 */
#include "game/core/events/AppEventProvider.h"

#include "engine/object/Log.h"
#include "game/core/timers/InvokeSystem.h"

namespace qa {

void AppEventProvider::TriggerEventLater(AppEventType type, GameEvents gameEvent, float seconds) {
    // The delayed event goes out without arguments, since only its channel and kind are kept.
    InvokeSystem::StartInvoke({this, [this, type, gameEvent] { TriggerEvent(type, gameEvent); }}, seconds);
}

void AppEventProvider::ReportError(std::string_view className, std::string_view methodName, std::string_view message) {
    Log::Warning("{}.{}: {}", className, methodName, message);
    TriggerEvent(AppEventType::Analytics, GameEvents::LogError, {className, methodName, message});
}

} // namespace qa
