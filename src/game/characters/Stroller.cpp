/*
 * Walks its node round a list of stops without end. Enabling the component starts a single
 * routine, which gives the agent one stop after another as its destination, moves the node itself
 * a little each frame towards the agent's steering target, and on arrival takes the stop's
 * rotation and waits. The animator's "speed" is 1 on the way and 0 at rest.
 */
#include "game/characters/Stroller.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/Inject.h"
#include "engine/scene/Fields.h"
#include "engine/scene/FrameClock.h"

namespace qa {

QA_COMPONENT(Stroller);

namespace {

constexpr float ArrivalDistance = 0.01F;
constexpr float TurnRate = 8;
constexpr float FadeSeconds = 0.1F;

} // namespace

void Stroller::Stop::Describe(Fields& fields) {
    fields.Required("at", at);
    fields("state", state);
    fields("seconds", seconds);
}

void Stroller::Describe(Fields& fields) {
    fields.Required("agent", _agent);
    fields.Required("animator", _animator);
    fields.Required("stop", _stops);
}

void Stroller::OnEnable() {
    StartRoutine(Stroll());
}

Routine Stroller::Stroll() {
    for (std::size_t next = 0;; next = (next + 1) % _stops.size()) {
        const Stop& stop = _stops[next];
        // Gives up at least one frame per stop, even when the figure already stands there and its
        // seconds are 0.
        co_await Wait::NextFrame();
        _agent->SetDestination(stop.at->Position());
        _animator->SetFloat("speed", 1);
        _animator->CrossFade("base", FadeSeconds);
        while (!StepOn()) {
            co_await Wait::NextFrame();
        }
        GetNode().SetRotation(stop.at->Rotation());
        _animator->SetFloat("speed", 0);
        _animator->CrossFade(stop.state, FadeSeconds);
        co_await Wait::Seconds(stop.seconds);
    }
}

bool Stroller::StepOn() {
    Node& node = GetNode();
    if (glm::distance(node.Position(), _agent->Destination()) < ArrivalDistance) {
        return true;
    }
    const float deltaTime = Resolve<FrameClock>().DeltaTime();
    const Vec3 ahead = _agent->SteeringTarget() - node.Position();
    // The step is capped at the distance left, so it can't overshoot: with 0.05 to go and a
    // frame's worth of 0.2, it moves 0.05.
    node.SetPosition(node.Position() + Normalized(ahead) * std::min(glm::length(ahead), _agent->Speed() * deltaTime));
    node.SetRotation(Slerp(node.Rotation(), LookRotation(ahead), TurnRate * deltaTime));
    return false;
}

} // namespace qa
