/*
 * Plays the reaper's event, from its wait in the hall to the filled graves. After the ad it lines
 * people up at the cemetery's exit and flies there, and a repeating timer then hands them one by
 * one to a behaviour of their own. Each person walks to a grave, is swapped for a corpse that
 * sinks into it, and leaves a corpse object behind in the grave. The reaper goes when its list is
 * empty, without waiting for the people to reach their graves.
 */
#include <cmath>

#include "engine/animation/NodeTweens.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/ads/AdEventBehaviour.h"
#include "game/events/ads/LevelAdEvent.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseObject.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/GravePointView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr int ReaperSkin = 28;
constexpr int DepartedSkin = 29;
constexpr int EventLocationCorpseSkin = 36;
constexpr std::string_view KillingState = "death_killing";
constexpr float GateStopDistance = 0.5F;
constexpr float KillingAfterSeconds = 0.5F;
constexpr float KillInterval = 0.06F;
constexpr float PuffScale = 0.6F;
constexpr float Spread = 0.2F;
constexpr float RowMin = 0.2F;
constexpr float RowMax = 0.3F;
constexpr float HalfTurn = 180;
constexpr float SlideSeconds = 0.4F;
constexpr float DropSeconds = 0.7F;
constexpr float TurnSeconds = 0.3F;
// Must outlast the longest tween, the drop of 0.7 seconds, because the corpse is removed when this
// runs out. That leaves it lying for 0.3 seconds.
constexpr float RestSeconds = 1;
constexpr std::string_view ImitationKey = "corpse imitation";

} // namespace

// The reaper.

void AdReaperBehaviour::Init() {
    Character->ShowSkin(ReaperSkin);
    Character->ShowVisual();
    Character->AnimateFly();
    AdEventBehaviour::Init();
}

// The graves are checked before the hall queue is joined, so that no ad is offered when no grave
// is waiting for a body.
void AdReaperBehaviour::RunNextStep() {
    if (Points->GetAvailableGravesCount(GravePointView::State::Wait) > 0) {
        AdEventBehaviour::RunNextStep();
        return;
    }
    // Nobody to bury: it tries again later.
    if (AdEvent != nullptr) {
        AdEvent->BreakEvent();
    }
    Resolve<CharactersFactory>().RemoveCharacterView(*Character);
}

void AdReaperBehaviour::OnWatchedAd() {
    AdEventBehaviour::OnWatchedAd();
    Resolve<GameCamera>().FollowObject(Character->GetNode(), true);
    PointView* exit = Points->GetAnyPoint(MapPoints::Type::Exit, RoomType::Cemetery);
    if (exit == nullptr) {
        return;
    }
    // Gives the place in the hall back, as the reaper is not returning to it.
    LeaveQueue();
    const Vec3 gate = exit->GetNode().Position();
    // The count is a float, and a fraction rounds up: 2.5 lets i run through 0, 1 and 2 and spawns
    // three people.
    const float count = Resolve<GameBalanceConfigs>().DefaultBalance().ReaperCorpseCount;
    auto& characters = Resolve<CharactersFactory>();
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        CharacterView& person = characters.SpawnEmptyCharacterView();
        // The row runs along Z from the gate, with its own random step for each person: the first
        // stands at the gate's Z, and the one with i = 4 stands 0.8 to 1.2 further on. X varies by
        // up to 0.2 to either side.
        person.ForceMoveTo(
            gate + Vec3(Random::Range(-Spread, Spread), 0, static_cast<float>(i) * Random::Range(RowMin, RowMax)));
        person.ShowSkinRandomLocation();
        person.GetNode().SetRotation(FromEuler(Vec3(0, Random::Range(0.0F, HalfTurn), 0)));
        _characters.emplace_back(&person);
    }
    Character->GoTo(exit->GetNode(), {this, &AdReaperBehaviour::ArriveAtGate}, WalkPriority::Work);
    // The reaper halts half a unit short of the gate, where the row begins.
    Character->SetStopDistance(GateStopDistance);
}

void AdReaperBehaviour::ArriveAtGate() {
    Character->Animate(KillingState, 0, false);
    // The first death waits until half a second into the killing animation.
    InvokeSystem::StartInvoke({this, &AdReaperBehaviour::KillNext}, KillingAfterSeconds);
}

void AdReaperBehaviour::KillNext() {
    Resolve<GameCamera>().TryBreakFocus();
    // The list holds handles, and those of people removed in the meantime read as null. They have
    // to go before the front one is dereferenced.
    std::erase(_characters, nullptr);
    if (_characters.empty()) {
        End();
        return;
    }
    CharacterView& person = *_characters.front();
    // Taken off the list before the new behaviour starts, so that the next call goes on to the
    // next person.
    _characters.erase(_characters.begin());
    Resolve<UIFactory>().SpawnPoofFx(person.GetNode().Position(), PuffScale);
    person.RunNextStep(MakeBehaviour<CorpseBehaviour>());
    InvokeSystem::StartInvoke({this, &AdReaperBehaviour::KillNext}, KillInterval);
}

// One of the reaper's people.

void CorpseBehaviour::Init() {
    Character->ShowSkin(DepartedSkin);
    EntityBehaviourBase::Init();
}

// Graves in the `Wait` state come first, and `Reset` ones are used only when there are none. With
// neither, the person is simply removed.
void CorpseBehaviour::RunNextStep() {
    EntityBehaviourBase::RunNextStep();
    _selectedGrave = Points->GetGravePlace(GravePointView::State::Wait, false);
    if (_selectedGrave == nullptr) {
        _selectedGrave = Points->GetGravePlace(GravePointView::State::Reset, false);
    }
    if (_selectedGrave == nullptr) {
        Resolve<CharactersFactory>().RemoveCharacterView(*Character);
        return;
    }
    // Not reserved: several may lie down in the same grave.
    Character->GoTo(_selectedGrave->GetNode(), {this, &CorpseBehaviour::ArriveAtGrave}, WalkPriority::Stroll);
}

// Swaps the walking person for a corpse. The person is only hidden here, because its behaviour
// still has to run `End` after the rest.
void CorpseBehaviour::ArriveAtGrave() {
    Node* socket = nullptr;
    if (CharacterItemView* imitation = Character->GetParentFor(ImitationKey, false)) {
        socket = &imitation->GetNode();
    }
    // The corpse appears at the character's own socket for it, or at the character's node if it
    // has none.
    CorpseView& corpse = Resolve<CorpseFactory>().SpawnCorpse(socket != nullptr ? *socket : Character->GetNode());
    _corpse = &corpse;
    const bool inEvent = Resolve<LevelSystem>().CurrentLevel()->Type() == LevelType::LongTimeEvent;
    corpse.ShowSkin(inEvent ? EventLocationCorpseSkin : CorpseObject::PlainSkin);
    // Moved under the level, so that the corpse no longer hangs on the character while it slides
    // into the grave.
    corpse.GetNode().SetParent(&Resolve<LevelSystem>().CurrentLevel()->GetNode());
    Character->HideVisual();
    if (_selectedGrave != nullptr) {
        const CharacterItemView* place = _selectedGrave->GetNode().FindInChildren<CharacterItemView>();
        const Node& target = place != nullptr ? place->GetNode() : _selectedGrave->GetNode();
        Node& body = corpse.GetNode();
        // X and Z arrive after 0.4 seconds but Y only after 0.7, so the body is over the grave
        // before it has fully sunk.
        TweenPosition(body, Axis::X, target.Position().x, SlideSeconds);
        TweenPosition(body, Axis::Z, target.Position().z, SlideSeconds);
        TweenPosition(body, Axis::Y, target.Position().y, DropSeconds);
        TweenRotation(body, target.Rotation(), TurnSeconds);
    }
    // Started even if the grave is gone, so that the corpse and the hidden person are still
    // cleared away.
    InvokeSystem::StartInvoke({this, &CorpseBehaviour::End}, RestSeconds);
}

void CorpseBehaviour::End() {
    if (!IsAlive()) {
        return;
    }
    Resolve<CorpseFactory>().RemoveCorpse(_corpse);
    _corpse = nullptr;
    if (_selectedGrave != nullptr) {
        // The visible corpse was only for show; this object is what the grave keeps. The grave may
        // have vanished during the rest, hence the check.
        _selectedGrave->SetCorpse(std::make_shared<CorpseObject>());
        MapPointsFactory::FreePoint(_selectedGrave);
    }
    Resolve<CharactersFactory>().RemoveCharacterView(*Character);
}

} // namespace qa
