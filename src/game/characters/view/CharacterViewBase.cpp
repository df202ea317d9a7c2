/*
 * Drives a character through its list of behaviours, the current one of which is ticked each frame
 * before the character moves and turns. `RunNextStep` puts a behaviour on top and starts it, and
 * `RemoveBehaviour` takes one off and lets the one that is then current go on. Leaving the level
 * strips all that the character gathered there, from behaviours to handlers and config.
 */
#include "game/characters/view/CharacterViewBase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/content/ContentError.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/view/CharacterView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"
#include "game/world/views/CharacterItemView.h"
#include "game/world/views/SelectionCollider.h"
#include "game/world/views/VisualView.h"

namespace qa {

void CharacterViewBase::Describe(Fields& fields) {
    fields.Required("agent", _navMeshAgent);
    fields.Required("animator", _animator);
    fields("moneyFx", _moneyFx);
    fields("moneyFxEvent", _moneyFxEvent);
    fields("interactionFx", _interactionFx);
    fields("rotationSpeed", _rotationSpeed);
    _skins.Describe(fields);
}

void CharacterViewBase::Validate() const {
    if (!_skins.IsComplete()) {
        throw ContentError(Source(), "each of a character's lists of skins needs an entry, and each entry an id");
    }
}

void CharacterViewBase::Awake() {
    // Off from the start, until something needs the character to walk.
    _navMeshAgent->SetEnabled(false);
    const auto sockets = GetNode().FindAllInChildren<CharacterItemView>(Inactive::Include);
    _characterItems.assign(sockets.begin(), sockets.end());
    for (VisualView* visual : GetNode().FindAllInChildren<VisualView>(Inactive::Include)) {
        visual->Init();
        _visuals.emplace_back(visual);
    }
    SelectionCollider::Claim(*this, SelectionColliderType::Character);
}

void CharacterViewBase::OnDestroyLevel() {
    TargetPoint = nullptr;
    ClearBehaviour();
    ForgetEmotion();
    DropForeignItems();
    TakeBackMoneyFx();
    ForgetWalk();
    OnTouched.Clear();
    TriggerAction.Clear();
    _blocked = false;
    Config = {};
}

void CharacterViewBase::Tick(float deltaTime) {
    if (EntityBehaviourBase* behaviour = CurrentBehaviour()) {
        behaviour->Tick(deltaTime);
    }
    // The behaviour's tick may have ended the character, so this is asked after it and not before.
    if (IsAlive()) {
        UpdateMovement(deltaTime);
        UpdateRotation(deltaTime);
    }
}

void CharacterViewBase::RunNextStep(const SharedBehaviour& behaviour) {
    if (behaviour == nullptr) {
        return;
    }
    // The caller's share may be gone by the time that `Init` returns.
    EntityBehaviourBase& started = *behaviour;
    // The owner has to be known before `Init` runs. The cast to a reference throws if this is not
    // a `CharacterView`.
    started.AddOwner(dynamic_cast<CharacterView&>(*this));
    // On the list before `Init`, so that the behaviour can already be found and removed while it
    // starts.
    _behaviourList.PushTop(behaviour);
    started.Init();
    // A behaviour may end itself within `Init`, and then takes no step.
    if (started.IsAlive()) {
        started.RunNextStep();
    }
}

void CharacterViewBase::GetPointLogic() {
    if (TargetPoint != nullptr) {
        RunNextStep(TargetPoint->GetPointLogic());
    }
}

void CharacterViewBase::NextBehaviourStep() {
    // Given up before the step, which may pick a new point.
    _pointsFactory->FreePoint(TargetPoint);
    if (EntityBehaviourBase* behaviour = CurrentBehaviour()) {
        behaviour->RunNextStep();
    }
}

void CharacterViewBase::RemoveBehaviour(EntityBehaviourBase& behaviour) {
    // Removing a behaviour that is not on the list must not push the current one a step further.
    if (_behaviourList.Remove(behaviour)) {
        NextBehaviourStep();
    }
}

bool CharacterViewBase::Touch() {
    // Read before the call, as a handler may unsubscribe while it runs.
    const bool isHandled = !OnTouched.IsEmpty();
    OnTouched();
    return isHandled;
}

} // namespace qa
