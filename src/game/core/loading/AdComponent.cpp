/*
 * Runs the ad step as a bounded polling loop. `Start` launches the service once, then
 * `InitializeAdMediation` either finishes the step or has `PollAgain` schedule it once more. Both
 * ways out, ready or timed out, raise `OnServiceWaited` before `End`.
 */
#include "game/core/loading/AdComponent.h"

#include <utility>

#include "engine/object/Log.h"
#include "engine/scene/FrameClock.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"

namespace qa {

namespace {

// An uneven pace keeps the progress bar from looking mechanical.
constexpr int MinPollFrames = FrameClock::StepsPerSecond / 10;
constexpr int MaxPollFrames = FrameClock::StepsPerSecond / 2;

} // namespace

void AdComponent::SetService(std::function<void()> start, std::function<bool()> isReady) {
    _start = std::move(start);
    _isReady = std::move(isReady);
}

void AdComponent::Start() {
    Log::Info("<color=orange>Init AD Start</color>");
    Log::Info("AnalyticsSystem");
    LogFailureOf([this] { StartService(); });
    Log::Info("<color=orange>Init AD END</color>");
    InitializeAdMediation();
}

void AdComponent::StartService() {
    if (_start) {
        _start();
    }
}

bool AdComponent::IsServiceReady() const {
    return !_isReady || _isReady();
}

void AdComponent::InitializeAdMediation() {
    if (!IsServiceReady()) {
        // The limit is tested before a pause, not during it, so the wait can run past 4 seconds by
        // about one pause, which is half a second at most.
        if (_framesWaited < MaxWaitSeconds * FrameClock::StepsPerSecond) {
            PollAgain();
            return;
        }
        Log::Warning("The ad service has not started: going on without ads");
    }
    OnServiceWaited();
    Log::Info("<color=orange>AdComponentEnd END</color>");
    End();
}

void AdComponent::PollAgain() {
    // Capped so that the value stays in the range that `UpdateProgress` announces as waiting; one
    // more would mean the end of a step.
    _polls = std::min(_polls + 1, LoadingSystem::MaxWaitProgress);
    _loading->UpdateProgress(_polls);
    Log::Info("LOADIN>>>>");
    const int frames = Random::Range(MinPollFrames, MaxPollFrames + 1);
    _framesWaited += frames;
    InvokeSystem::StartExternalInvoke({this, &AdComponent::InitializeAdMediation}, frames);
}

} // namespace qa
