/*
 * Acts out three incidents step by step: an electrician is thrown from his work and later loaded
 * into a hearse, a hospital porter carries a body to a car, and a theatre-goer throws a tomato.
 * Each step does one thing and schedules the next by a timer, the next frame or an arrival.
 * Handles such as Car, _corpseView and _target may turn null between steps, so steps check them
 * again, and the car scenes still run on to OnComplete without a car or a body. The tomato is a
 * component of its own, which flies in Update and destroys itself after the hit.
 */
#include "game/events/incidents/IncidentCharacters.h"

#include <glm/geometric.hpp>

#include "engine/animation/NodeTweens.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/CollectionItem.h"
#include "game/data/Prefabs.h"
#include "game/data/Random.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/ICollections.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

QA_COMPONENT(TomatoView);

namespace {

constexpr std::string_view ShockState = "explosion";
constexpr float WorkSeconds = 1;
constexpr float ThrownX = 3.63F;
constexpr float ThrowSideSeconds = 1;
constexpr float ThrowDownSeconds = 0.8F;
constexpr float LoadingSeconds = 0.5F;
constexpr int FirstBurntSkin = 14;
constexpr int LastBurntSkin = 17;
constexpr float TrolleyStopDistance = 0.2F;
constexpr float ThrowAfterSeconds = 0.4F;
constexpr float ThrowClipSeconds = 1.2F;
constexpr float ArrivalDistance = 0.1F;
constexpr float BurstSeconds = 1;

/// The skin of the collection item placed at that point, if one is owned.
std::optional<int> CollectionSkin(int pointId) {
    if (const CollectionItem* item = Resolve<ICollections>().GetItemByMapPoint(pointId)) {
        return item->Config().SkinId;
    }
    return std::nullopt;
}

/// The first of the car's points of that kind for such a character.
PointView* CarPoint(const CarView& car, MapPoints::Type type, CharacterType character) {
    for (PointView* point : car.GetNode().FindAllInChildren<PointView>(Inactive::Include)) {
        // The kind alone is not enough: a car point also has to serve this type of character, and
        // the first that does is taken.
        if (point->Type() == type && point->Serves(character)) {
            return point;
        }
    }
    return nullptr;
}

} // namespace

// The electrician.

Node* ElectricianEventCharacterBehaviour::Transform() const {
    return Character != nullptr ? &Character->GetNode() : nullptr;
}

PointView* ElectricianEventCharacterBehaviour::EventPoint(MapPoints::Type type) const {
    std::vector<PointView*> points;
    for (PointView* point : _eventPoints) {
        // Points that have gone are left out, so the search below gets a list without nulls.
        if (point != nullptr) {
            points.push_back(point);
        }
    }
    return Points->GetPoint(type, CharacterType::Default, RoomType::None, false, points);
}

bool ElectricianEventCharacterBehaviour::Spawn(int pointId) {
    _pointId = pointId;
    PointView* enter = EventPoint(MapPoints::Type::Enter);
    PointView* work = EventPoint(MapPoints::Type::WorkPlace);
    // Checked before the scene is touched, so a false result leaves the character and the corpses
    // as they were.
    if (enter == nullptr || work == nullptr || Character == nullptr) {
        return false;
    }
    if (auto* lying = enter->GetNode().FindInChildren<CorpseView>(Inactive::Include)) {
        Resolve<CorpseFactory>().RemoveCorpse(lying);
    }
    if (const std::optional<int> skin = CollectionSkin(_pointId)) {
        Character->ShowSkin(*skin);
    } else {
        Character->ShowSkinRandomLocation();
    }
    Character->ShowVisual();
    // He is put at the entrance before GoTo, so that the walk to his work starts there.
    Character->ForceMoveTo(&enter->GetNode());
    Character->Animate({}, 0, false);
    Character->SetTarget(work);
    Character->GoTo(work->GetNode(), {this, &ElectricianEventCharacterBehaviour::ArriveAtWork}, WalkPriority::Work);
    return true;
}

void ElectricianEventCharacterBehaviour::ArriveAtWork() {
    Character->Animate(Character->PointAnimation(), 0, true);
    InvokeSystem::StartInvoke({this, &ElectricianEventCharacterBehaviour::BreakWork}, WorkSeconds);
}

void ElectricianEventCharacterBehaviour::BreakWork() {
    Character->Animate(ShockState, 0, true);
    Node& body = Character->GetNode();
    // The throw sideways takes 1 s and the drop 0.8 s. AnimationEnd follows the drop, with 0.2 s
    // of the sideways move still to run.
    TweenLocalPosition(body, Axis::X, ThrownX, ThrowSideSeconds);
    TweenLocalPosition(body, Axis::Y, 0, ThrowDownSeconds).OnComplete({this, [this] { AnimationEnd(); }});
    // Comes with the shock itself, so WorkBroke runs 0.8 s ahead of AnimationEnd.
    WorkBroke();
}

void ElectricianEventCharacterBehaviour::OnCarArrived(CarView& car) {
    PointView* place = EventPoint(MapPoints::Type::CorpsePlace);
    // There is nothing to load without this place, but OnComplete must still come or the incident
    // would not finish.
    if (place == nullptr) {
        OnComplete();
        return;
    }
    Car = &car;
    // The standing figure is hidden because the corpse below takes its place.
    if (Character != nullptr) {
        Character->HideVisual();
    }
    car.OpenBack();
    CorpseView* corpse = place->GetNode().FindInChildren<CorpseView>(Inactive::Include);
    // A corpse that already lies there is used again, so no second one is put on top of it.
    if (corpse == nullptr) {
        corpse = &Resolve<CorpseFactory>().SpawnCorpse(place->GetNode());
    }
    // The upper bound is exclusive, hence the + 1 to let skins 14 to 17 come up. A random number
    // is drawn even when the collection gives a skin, since value_or evaluates its argument first.
    corpse->ShowSkin(CollectionSkin(_pointId).value_or(Random::Range(FirstBurntSkin, LastBurntSkin + 1)));
    _corpseView = corpse;
    InvokeSystem::StartInvoke({this, &ElectricianEventCharacterBehaviour::LoadBody}, LoadingSeconds);
}

void ElectricianEventCharacterBehaviour::LoadBody() {
    PointView* load = Car != nullptr ? CarPoint(*Car, MapPoints::Type::CarCorpsePlace, CharacterType()) : nullptr;
    // If the corpse, the car's point or the character is missing, nothing is loaded, yet CloseCar
    // still follows and completes the incident.
    if (_corpseView != nullptr && load != nullptr && Character != nullptr) {
        Character->Teleport(_corpseView->GetNode(), load->GetNode());
    }
    _corpseView = nullptr;
    InvokeSystem::StartInvoke({this, &ElectricianEventCharacterBehaviour::CloseCar}, LoadingSeconds);
}

void ElectricianEventCharacterBehaviour::CloseCar() {
    if (Car != nullptr) {
        Car->CloseBack();
    }
    // Cleared before OnComplete, so whoever is told finds no car held here.
    Car = nullptr;
    OnComplete();
}

// The hospital's porter.

Node* HospitalEventCharacterBehaviour::Transform() const {
    return Character != nullptr ? &Character->GetNode() : nullptr;
}

void HospitalEventCharacterBehaviour::StartEvent(CarView& car) {
    if (Character == nullptr) {
        OnComplete();
        return;
    }
    // A second car that comes while he is on his way gets the body he carries already.
    const bool carrying = _corpseView != nullptr || Car != nullptr;
    // Before TakeBody has run, swapping the car is enough, as WalkToCar reads it later. If he
    // already has the body he is sent to the new car at once.
    Car = &car;
    if (carrying) {
        if (_corpseView != nullptr) {
            WalkToCar();
        }
        return;
    }
    // Remembered before he is sent off, so that CloseCar can walk him back.
    _startPoint = Character->TargetPoint;
    InvokeSystem::NextFrame({this, &HospitalEventCharacterBehaviour::TakeBody});
}

void HospitalEventCharacterBehaviour::TakeBody() {
    CorpseView& corpse = Resolve<CorpseFactory>().SpawnCorpse(Character->GetNode());
    corpse.ShowSkin(CollectionSkin(HospitalPointId).value_or(CorpseObject::PlainSkin));
    _corpseView = &corpse;
    Character->TakeItem(&corpse, corpse.Key());
    Character->AnimateHandsForward();
    InvokeSystem::NextFrame({this, &HospitalEventCharacterBehaviour::WalkToCar});
}

void HospitalEventCharacterBehaviour::WalkToCar() {
    PointView* tailgate = Car != nullptr ? CarPoint(*Car, MapPoints::Type::FarewellPlace, CharacterType()) : nullptr;
    // Falls back from the tailgate to the car itself, and without a car to his own node, so GoTo
    // has a target in each case and the steps can go on to PutBody.
    Node& target = tailgate != nullptr ? tailgate->GetNode() : (Car != nullptr ? Car->GetNode() : Character->GetNode());
    Character->GoTo(target, {this, &HospitalEventCharacterBehaviour::ArriveAtCar}, WalkPriority::Work);
    Character->SetStopDistance(TrolleyStopDistance);
}

void HospitalEventCharacterBehaviour::ArriveAtCar() {
    if (Car != nullptr) {
        Car->OpenBack();
    }
    InvokeSystem::StartInvoke({this, &HospitalEventCharacterBehaviour::PutBody}, LoadingSeconds);
}

void HospitalEventCharacterBehaviour::PutBody() {
    PointView* load = Car != nullptr ? CarPoint(*Car, MapPoints::Type::CarCorpsePlace, CharacterType()) : nullptr;
    // Without a car to put it in the body goes back with the porter, and no hearse waits for it.
    if (load != nullptr) {
        Character->PutItem(_corpseView, &load->GetNode());
    } else if (_corpseView != nullptr) {
        Resolve<CorpseFactory>().RemoveCorpse(_corpseView);
    }
    _corpseView = nullptr;
    Character->AnimateHandsDown();
    InvokeSystem::StartInvoke({this, &HospitalEventCharacterBehaviour::CloseCar}, LoadingSeconds);
}

void HospitalEventCharacterBehaviour::CloseCar() {
    if (Car != nullptr) {
        Car->CloseBack();
    }
    // With Car and _corpseView both null again, StartEvent treats the next car as a new job.
    Car = nullptr;
    OnComplete();
    // OnComplete does not wait for this walk, and no step follows his arrival.
    if (_startPoint != nullptr) {
        Character->GoTo(_startPoint->GetNode(), {}, WalkPriority::Work);
    }
}

// The crowd at the theatre.

void TomatoEventCharacterBehaviour::Init() {
    _prefab = Resolve<Prefabs>().LoadPrefab<TomatoView>();
}

void TomatoEventCharacterBehaviour::StartWork(Node& target, float seconds) {
    _target = &target;
    // The caller sets the delay, so several throwers can be given different starts.
    InvokeSystem::StartInvoke({this, &TomatoEventCharacterBehaviour::WindUp}, seconds);
}

void TomatoEventCharacterBehaviour::WindUp() {
    // The critics are cross.
    Character->DrawEmotion(CharacterView::EmotionType::Angry);
    Character->Animate(_animationKey, 0, true);
    InvokeSystem::StartInvoke({this, &TomatoEventCharacterBehaviour::Throw}, ThrowAfterSeconds);
}

void TomatoEventCharacterBehaviour::Throw() {
    // The target may have gone during the delays. Then no tomato flies, but Rest still ends the
    // clip.
    if (_prefab != nullptr && _target != nullptr) {
        // Hung on the thrower's parent and not on him, so his own movement does not carry the
        // tomato along.
        auto* tomato = Resolve<Prefabs>().CopyPrefab<TomatoView>(Character->GetNode().Parent());
        tomato->GetNode().SetPosition(Character->GetNode().Position());
        tomato->MoveToTarget(*_target);
    }
    InvokeSystem::StartInvoke({this, &TomatoEventCharacterBehaviour::Rest}, ThrowClipSeconds - ThrowAfterSeconds);
}

void TomatoEventCharacterBehaviour::Rest() {
    Character->Animate({}, 0, false);
}

// A tomato.

void TomatoView::Describe(Fields& fields) {
    fields("splash", _particleSystem);
    fields.Required("view", _view);
    fields("speed", _speed);
}

void TomatoView::MoveToTarget(Node& target) {
    _view->SetActive(true);
    _target = &target;
    _isEnd = false;
    // Turns on the calls of Update, which do the flying from here on.
    SetCalledIn(Phase::Update, true);
}

void TomatoView::Update() {
    // After the hit the node lives on for the splash; without this check each further update would
    // hit again and restart the effect.
    if (_isEnd || _target == nullptr) {
        return;
    }
    Node& node = GetNode();
    const Vec3 to = _target->Position();
    const Vec3 from = node.Position();
    const float distance = glm::distance(from, to);
    // Moves by _speed per update towards where the target is now: at distance 2 with speed 0.5 the
    // factor is 0.25, a step of 0.5. A last stretch no longer than _speed lands right on the
    // target, which also avoids dividing by a distance of 0.
    node.SetPosition(distance <= _speed ? to : from + (to - from) * (_speed / distance));
    if (glm::distance(node.Position(), to) < ArrivalDistance) {
        _isEnd = true;
        // Just the view disappears; the node has to stay for BurstSeconds so that the splash can
        // be seen.
        _view->SetActive(false);
        if (_particleSystem != nullptr) {
            _particleSystem->Play();
        }
        node.DestroyLater(BurstSeconds);
    }
}

} // namespace qa
