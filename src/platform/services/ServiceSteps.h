#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace qa {

/// The steps of the running game, for the stand-ins of online services that answer late. They count in real time,
/// whether the game plays or not.
class ServiceSteps : public Component {
public:
    /// The one of the running game's scene, made on first use.
    static ServiceSteps& InScene();

    /// Has `step` called at every step of this game, once however often it is asked.
    void Follow(const Delegate<>& step);

    Event<> Stepped;

private:
    void Awake() override { SetCalledIn(Phase::Update, true); }
    void Update() override { Stepped(); }
};

/// A wait counted in steps, for an answer that is due after some seconds.
class StepCountdown {
public:
    /// Starts again; `seconds` 0 is due at the next step.
    void Start(int seconds);
    void Stop() { _stepsLeft = -1; }
    bool IsRunning() const { return _stepsLeft >= 0; }
    /// Counts one step. True once, when the wait is over.
    bool Step();

private:
    int _stepsLeft = -1;
};

} // namespace qa
