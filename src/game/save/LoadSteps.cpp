/*
 * Runs load steps so that a standard exception thrown by one ends in the log and the analytics
 * instead of stopping the load, and reports damaged data the same way as a warning.
 */
#include "game/save/LoadSteps.h"

#include "engine/object/Log.h"
#include "game/services/analytics/AnalyticsSystem.h"

namespace qa {

namespace {

std::string MessageOf(std::string_view what, std::string_view problem) {
    return fmt::format("(0004) Error. Load {}. {}", what, problem);
}

} // namespace

void LoadSteps::operator()(std::string_view name, const std::function<void()>& step) const {
    try {
        // Nothing is rolled back: whatever the step restored before it threw stays in the game.
        step();
    } catch (const std::exception& exception) {
        const std::string message = MessageOf(fmt::format("{}{}", name, _stepSuffix), exception.what());
        Log::Error("{}", message);
        Send(message);
    }
}

void LoadSteps::Report(std::string_view what, std::string_view problem) const {
    // Only a warning: unlike a failed step, a damaged file is no fault of the game.
    const std::string message = MessageOf(what, problem);
    Log::Warning("{}", message);
    Send(message);
}

void LoadSteps::Send(const std::string& message) const {
    _analytics->SendEvent(GameEvents::LogError, {"SaveSystem", _method, message});
}

} // namespace qa
