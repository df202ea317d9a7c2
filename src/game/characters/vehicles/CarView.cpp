/*
 * Gives a car its looks, its engine and rear door animations, and a line of behaviours that drive
 * it. Tick and NextBehaviourStep reach only the behaviour at the top of the list; the others wait
 * until it is removed. Every drive goes through MoveToPoint, which starts the engine, while
 * stopping it is left to the caller.
 */
#include "game/characters/vehicles/CarView.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/vehicles/DoorView.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/world/LevelView.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/PointView.h"
#include "game/world/views/VisualView.h"

namespace qa {

QA_COMPONENT(CarView);

namespace {

constexpr float DoorReach = 1;
constexpr float CloseBackDelay = 1;

constexpr int CatafalqueSkin = 1;
constexpr int BusSkin = 8;
constexpr int PrivateCarSkinCount = 3;
constexpr int FirstPrivateCarSkin = 2;
/// This location has a set of private cars of its own, which follows the usual one.
constexpr int OwnCarsLocation = 2;

// The first child point of the type wins. Null when the car has none, which callers have to
// expect.
PointView* FindPoint(const Node& car, MapPoints::Type type) {
    for (PointView* point : car.FindAllInChildren<PointView>()) {
        if (point->Type() == type) {
            return point;
        }
    }
    return nullptr;
}

int RandomPrivateCarSkin(const LevelView* level) {
    const bool hasOwnCars = level != nullptr && level->Id() == OwnCarsLocation;
    // The usual cars are skins 2 to 4. In the location with its own set, first becomes 2 + 3 = 5,
    // which gives 5 to 7 and ends just below the bus.
    const int first = FirstPrivateCarSkin + (hasOwnCars ? PrivateCarSkinCount : 0);
    return Random::Range(first, first + PrivateCarSkinCount);
}

} // namespace

void CarView::Describe(Fields& fields) {
    VehicleViewBase::Describe(fields);
    fields("animation", _animation);
    fields("back", _backParent);
    fields("shine", _shineFx);
    fields("skins", _visuals);
}

void CarView::Awake() {
    VehicleViewBase::Awake();
    for (VisualView* visual : _visuals) {
        visual->Init();
    }
    // This one sits on the car's own node and moves the rear door, while _animation is linked
    // through the fields and turns the wheels.
    _backAnimation = GetNode().Get<Animation>();
    _corpsePoint = FindPoint(GetNode(), MapPoints::Type::CarCorpsePlace);
    _driverPoint = FindPoint(GetNode(), MapPoints::Type::VehicleEnter);
}

void CarView::Reset() {
    VehicleViewBase::Reset();
    _spawnedFromPool = true;
}

void CarView::OnDestroyLevel() {
    StopShine();
    // GetCorpse may have left a delayed CloseBack pending, which must not fire once the level is
    // gone.
    InvokeSystem::CancelInvoke({this, &CarView::CloseBack});
    ClearBehaviour();
    VehicleViewBase::OnDestroyLevel();
}

void CarView::Tick(float deltaTime) {
    VehicleViewBase::Tick(deltaTime);
    if (EntityBehaviourBase* behaviour = CurrentBehaviour()) {
        behaviour->Tick(deltaTime);
    }
    // An inactive car opens no doors, though its behaviour has still been ticked above.
    if (GetNode().IsActive()) {
        DoorView::OpenAhead(*_physics, GetNode(), DoorReach);
    }
}

void CarView::MoveToPoint(PointView& point, Delegate<> onReached) {
    StartEngine();
    VehicleViewBase::MoveToPoint(point, std::move(onReached));
}

void CarView::StartTravel() {
    // No callback is passed, so whoever needs the arrival listens to OnReached, as
    // FuneralDriverLogic does.
    MoveToPoint(*TargetPoint, nullptr);
}

void CarView::AddBehaviour(const SharedBehaviour& behaviour) {
    _behaviourList.PushBottom(behaviour);
    // The owner must be set before Init, since an Init such as BackgroundCarBehaviour's drives the
    // car straight away. Init runs now even if older behaviours are still ahead in the line.
    behaviour->AddOwner(*this);
    behaviour->Init();
}

void CarView::RemoveBehaviour(EntityBehaviourBase& behaviour) {
    // The step goes to whichever behaviour is on top after the removal. If nothing was removed,
    // the current one is not set off again.
    if (_behaviourList.Remove(behaviour)) {
        NextBehaviourStep();
    }
}

void CarView::NextBehaviourStep() {
    if (EntityBehaviourBase* behaviour = CurrentBehaviour()) {
        behaviour->RunNextStep();
    }
}

void CarView::SetSkin(SkinType type) {
    if (_backParent != nullptr) {
        _backParent->SetActive(type == SkinType::Catafalque);
    }
    switch (type) {
        case SkinType::Default:
            UpdateVisuals(RandomPrivateCarSkin(_levelSystem->CurrentLevel()));
            break;
        case SkinType::Catafalque:
            UpdateVisuals(CatafalqueSkin);
            break;
        case SkinType::Bus:
            UpdateVisuals(BusSkin);
            break;
    }
}

void CarView::UpdateVisuals(int id) {
    for (VisualView* visual : _visuals) {
        visual->Show(id);
    }
}

void CarView::StartEngine() {
    if (_animation != nullptr) {
        _animation->Play("CarMoving");
    }
}

void CarView::StopEngine() {
    if (_animation != nullptr) {
        _animation->Stop();
    }
}

void CarView::OpenBack() {
    if (_backAnimation != nullptr) {
        _backAnimation->Play("CarOpenBack");
    }
}

void CarView::CloseBack() {
    if (_backAnimation != nullptr) {
        _backAnimation->Play("CarCloseBack");
    }
}

void CarView::StartShine() {
    if (_shineFx != nullptr) {
        _shineFx->Play();
    }
}

void CarView::StopShine() {
    if (_shineFx != nullptr) {
        _shineFx->Stop();
    }
}

CorpseView* CarView::GetCorpse() {
    if (_corpsePoint == nullptr) {
        return nullptr;
    }
    // The rear door gets its closing time even if no corpse is found below. A car without a corpse
    // point has already returned and schedules nothing.
    InvokeSystem::StartInvoke({this, &CarView::CloseBack}, CloseBackDelay);
    return _corpsePoint->GetNode().FindInChildren<CorpseView>(Inactive::Include);
}

} // namespace qa
