/*
 * Drives the components, routines and delayed destructions of one node tree. Components enlist for
 * a phase, and RunPhase calls those that still want it, then prunes the list. EndFrame resumes the
 * last routines first, then destroys the doomed nodes whose time has come, and sweeps at the very
 * end. Each callback and destruction runs inside LogFailureOf.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/FrameClock.h"

namespace qa {

Scene::Scene() : _root(std::make_unique<Node>(*this, "")) {
    _root->_inScene = true;
    _root->_active = true;
}

Scene::~Scene() {
    _root->EndTree();
    _root.reset();
    Lifetime::Sweep();
}

void Scene::Update() {
    RunPhase(Component::Phase::Update, &Component::Update);
    _routines.Update();
}

void Scene::PrepareToDraw() {
    RunPhase(Component::Phase::BeforeDraw, &Component::BeforeDraw);
}

void Scene::EndFrame() {
    _routines.EndFrame();

    const double now = _clock->Time() + FrameClock::Tolerance;
    // By position, since a destruction may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A copy, since Destroy may doom another node, and the growing vector would then move its
        // elements.
        if (const Doomed doomed = _doomed[i]; doomed.node && doomed.time <= now) {
            LogFailureOf([&] { doomed.node->Destroy(); });
            _doomed[i].node = nullptr;
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.node; });

    // A game that is never drawn must not collect the destroyed for ever.
    if (_clock->FrameCount() % FrameClock::StepsPerSecond == 0) {
        PrunePhase(Component::Phase::BeforeDraw);
    }
    Lifetime::Sweep();
}

void Scene::Enlist(Component& component, Component::Phase phase) {
    // The bit keeps a component from standing twice in a phase's list and being called twice a
    // pass.
    if ((component._listedPhases & Component::PhaseBit(phase)) == 0) {
        component._listedPhases |= Component::PhaseBit(phase);
        _phases[static_cast<int>(phase)].emplace_back(&component);
    }
}

void Scene::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    const std::vector<Link<Component>>& components = _phases[static_cast<int>(phase)];
    // By position, since a callback may enlist more.
    for (std::size_t i = 0; i < components.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Component* component = components[i]; component != nullptr && component->WantsCall(phase)) {
            LogFailureOf([&] { (component->*callback)(); });
        }
    }
    PrunePhase(phase);
}

void Scene::PrunePhase(Component::Phase phase) {
    std::erase_if(_phases[static_cast<int>(phase)], [phase](Component* component) {
        if (component != nullptr && !component->WantsCall(phase)) {
            // Without clearing the bit, Enlist would take the component for listed and never add
            // it again.
            component->_listedPhases &= ~Component::PhaseBit(phase);
            return true;
        }
        return component == nullptr;
    });
}

void Scene::Doom(Node& node, float seconds) {
    // Measured in game time: 2 seconds asked for at time 10 fall due at the first EndFrame from
    // time 12 on, and 0 seconds at the next one.
    _doomed.push_back({&node, _clock->Time() + seconds});
}

} // namespace qa
