/*
 * Keeps a builder busy among the spots of a site. RunNextStep dresses him and starts the loop
 * after a short wait; MoveToPoint claims a random free spot and strolls there; WorkInPoint plays
 * the spot's animation and, after a pause, calls MoveToPoint again. _lastIdlePoint is the spot he
 * holds, freed when he claims another or in Destroy. He has the tool in hand throughout, but it is
 * hidden except for one kind of work.
 */
#include "game/characters/staff/BuilderWorkerBehaviour.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/characters/behaviours/Loitering.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr int BuilderSkin = 24;
constexpr float StartSeconds = 0.5F;
constexpr float WorkDistance = 0.05F;
/// The one kind of work that the tool is for.
constexpr std::string_view ToolWork = "painting";

} // namespace

// The tool's parent is read here, before RunNextStep puts the tool in his hands, so that Destroy
// can return it.
BuilderWorkerBehaviour::BuilderWorkerBehaviour(CharacterItemView* tool, const std::vector<PointView*>& points,
                                               AgentType agentType, bool moveToPoints)
    : _points(points.begin(), points.end()),
      _agentType(agentType),
      _moveToPoints(moveToPoints),
      _itemHands(tool),
      _itemPoint(tool != nullptr ? tool->GetNode().Parent() : nullptr) {
    IsRepeatable = true;
}

void BuilderWorkerBehaviour::RunNextStep() {
    Character->Agent().SetType(_agentType);
    Character->ShowSkin(BuilderSkin);
    InvokeSystem::StartInvoke({this, &BuilderWorkerBehaviour::MoveToPoint}, StartSeconds);
    Character->TakeItem(_itemHands);
    ShowTool(false);
}

void BuilderWorkerBehaviour::Destroy() {
    // The spots serve the next site too.
    Points->FreePoint(_lastIdlePoint);
    if (_itemHands != nullptr) {
        Character->PutItem(_itemHands, _itemPoint);
    }
    ShowTool(false);
    EntityBehaviourBase::Destroy();
}

void BuilderWorkerBehaviour::MoveToPoint() {
    // A copy is filtered, because a spot that is taken now may be free next time. His own spot is
    // freed only after the choice, so it counts as taken and he moves to a different one. If no
    // other is free, he keeps it and tries again after a pause.
    std::vector<Handle<PointView>> free = _points;
    std::erase_if(free, [](const PointView* point) { return point == nullptr || !point->IsAvailable(); });
    PointView* spot = Random::RandomValue(free);
    if (spot == nullptr) {
        Loitering::AfterPause({this, &BuilderWorkerBehaviour::MoveToPoint});
        return;
    }
    Points->FreePoint(_lastIdlePoint);
    _lastIdlePoint = spot;
    spot->SetAvailable(false);
    Loitering::StrollTo(*Character, *spot, {this, &BuilderWorkerBehaviour::WorkInPoint});
    if (!spot->Key().empty()) {
        Character->SetStopDistance(WorkDistance);
    }
    ShowTool(false);
}

void BuilderWorkerBehaviour::WorkInPoint() {
    if (const std::string_view work = Character->PointAnimation(); !work.empty()) {
        Node& builder = Character->GetNode();
        const Vec3 toSpot = TargetPoint()->GetNode().Position() - builder.Position();
        // Height is left out so that he turns without leaning: for a spot at (3, 1, 4) from him,
        // he faces along (3, 0, 4).
        builder.SetRotation(LookRotation({toSpot.x, 0, toSpot.z}));
        Character->Animate(work, 0, _moveToPoints);
        ShowTool(work == ToolWork);
    }
    Loitering::AfterPause({this, &BuilderWorkerBehaviour::MoveToPoint});
}

void BuilderWorkerBehaviour::ShowTool(bool shown) {
    if (_itemHands != nullptr) {
        _itemHands->GetNode().SetActive(shown);
    }
}

} // namespace qa
