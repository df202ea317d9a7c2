/*
 * Turns changes of state into callbacks: SyncEnabled compares what a component should be with
 * _running and calls OnEnable or OnDisable on a difference, which needs Wake to have set _awake
 * first. Node drives both as trees join the scene, switch or end. The factories that QA_COMPONENT
 * registers are kept by name for content and by type for copying.
 */
#include "engine/scene/Component.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/object/Strings.h"
#include "engine/scene/Scene.h"

namespace qa {

namespace {

struct Factories {
    std::map<std::string_view, ComponentTypes::Factory> byName;
    std::unordered_map<std::type_index, ComponentTypes::Factory> byType;
};

// Built on first use, so it is ready for registrations during static initialisation, whatever the
// order of the source files.
Factories& TheFactories() {
    static Factories factories;
    return factories;
}

} // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncEnabled();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _node->IsActive();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        return 0;
    }
    // Set before Start, since the routine runs at once and may switch this component off;
    // SyncEnabled must then know to stop it.
    _hasRoutines = true;
    return _node->GetScene()._routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
    _node->GetScene()._routines.Stop(routine);
}

void Component::SetCalledIn(Phase phase, bool called) {
    _wantedPhases = called ? _wantedPhases | PhaseBit(phase) : _wantedPhases & ~PhaseBit(phase);
    if (WantsCall(phase)) {
        _node->GetScene().Enlist(*this, phase);
    }
}

void Component::Wake() {
    if (!_awake && !IsDestroyed()) {
        _awake = true;
        Awake();
    }
}

void Component::SyncEnabled() {
    if (!IsActiveAndEnabled() && std::exchange(_hasRoutines, false)) {
        _node->GetScene()._routines.StopAll(*this);
    }
    const bool running = _awake && IsActiveAndEnabled();
    // _running is replaced before the callbacks, so a nested call from one of them compares with
    // the new state.
    if (running == std::exchange(_running, running)) {
        return;
    }
    if (!running) {
        OnDisable();
        return;
    }
    for (const Phase phase : {Phase::Update, Phase::BeforeDraw}) {
        if (WantsCall(phase)) {
            _node->GetScene().Enlist(*this, phase);
        }
    }
    OnEnable();
}

bool ComponentTypes::Register(std::string_view name, const std::type_info& type, Factory factory) {
    TheFactories().byType.emplace(type, factory);
    if (!TheFactories().byName.emplace(name, factory).second) {
        throw std::logic_error("Two components are named " + std::string(name));
    }
    return true;
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    const auto factory = TheFactories().byName.find(name);
    return factory != TheFactories().byName.end() ? factory->second() : nullptr;
}

std::unique_ptr<Component> ComponentTypes::CreateLike(const Component& original) {
    // For a polymorphic object typeid gives the class it was made as, so a derived component is
    // copied as itself.
    const auto factory = TheFactories().byType.find(typeid(original));
    if (factory == TheFactories().byType.end()) {
        throw std::logic_error(TypeName(typeid(original)) + " cannot be copied without QA_COMPONENT");
    }
    return factory->second();
}

} // namespace qa
