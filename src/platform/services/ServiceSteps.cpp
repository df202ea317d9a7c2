/*
 * Gives late services a call at each step through a component made on demand, and counts their
 * waits.
 */
#include "platform/services/ServiceSteps.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace qa {

QA_COMPONENT(ServiceSteps);

ServiceSteps& ServiceSteps::InScene() {
    Node& root = Resolve<Scene>().Root();
    if (ServiceSteps* steps = root.FindInChildren<ServiceSteps>(Inactive::Include)) {
        return *steps;
    }
    return root.AddChild("TestServices").Add<ServiceSteps>();
}

void ServiceSteps::Follow(const Delegate<>& step) {
    // Removing it first keeps a second request from doubling the calls.
    Stepped -= step;
    Stepped += step;
}

void StepCountdown::Start(int seconds) {
    _stepsLeft = seconds * FrameClock::StepsPerSecond;
}

bool StepCountdown::Step() {
    if (_stepsLeft < 0) {
        return false;
    }
    // At 0 this returns true and leaves -1, which means stopped.
    return _stepsLeft-- == 0;
}

} // namespace qa
