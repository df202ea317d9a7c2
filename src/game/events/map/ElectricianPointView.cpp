/*
 * Runs two map points whose scenes are acted out by a character: an electrician who leaves a body
 * for the hearse, and a porter who answers an arriving car. Each view finds its character in the
 * scene, gives it a behaviour and then passes signals on: the car goes in, and the behaviour's
 * OnComplete comes back and leads to End. The electrician's scene starts from EndCycle or from an
 * arriving car, and Car and _state let body and hearse meet whichever is first. Without a
 * behaviour, an arriving car ends the visit at once.
 */
#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/events/incidents/IncidentCharacters.h"
#include "game/events/map/AnimatedPointViews.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

QA_COMPONENT(ElectricianPointView);
QA_COMPONENT(HospitalPointView);

namespace {

// Half a second passes between the ready body and the tutorial event that Announce sends.
constexpr float AnnounceSeconds = 0.5F;

} // namespace

// Throws a ContentError naming the first part that is missing. Inactive nodes count as present,
// because the character and the points may be hidden while the content is checked.
void RequireSceneParts(const MapEventPointView& point, std::initializer_list<MapPoints::Type> kinds) {
    if (point.GetNode().FindInChildren<CharacterView>(Inactive::Include) == nullptr) {
        throw ContentError(point.Source(), "its scene needs a character below it");
    }
    const std::vector<PointView*> points = point.GetNode().FindAllInChildren<PointView>(Inactive::Include);
    for (const MapPoints::Type kind : kinds) {
        // The search can return the asking point itself, so it is left out and cannot pass for one
        // of its own parts. A point of the right kind that does not serve the Default character
        // type does not count either.
        if (std::ranges::none_of(points, [&](const PointView* below) {
                return below != &point && below->Type() == kind && below->Serves(CharacterType::Default);
            })) {
            throw ContentError(point.Source(), "its scene needs a point of kind " + std::string(EnumName(kind)));
        }
    }
}

// The electrician.

void ElectricianPointView::Validate() const {
    MapEventPointView::Validate();
    RequireSceneParts(*this, {MapPoints::Type::Enter, MapPoints::Type::WorkPlace, MapPoints::Type::CorpsePlace});
}

void ElectricianPointView::Describe(Fields& fields) {
    MapEventPointView::Describe(fields);
    fields("explosionFx", _explosionFx);
    fields("deadBodyFx", _deadBodyFx);
}

void ElectricianPointView::Init() {
    MapEventPointView::Init();
    SpawnCharacter();
    _state = State::None;
    // The corpse count is read only after loading has ended, so a body left from the last session
    // is set up in OnLoadedGame and not here.
    Resolve<LoadingSystem>().OnLoadedGame.AddOnce({this, &ElectricianPointView::OnLoadedGame});
}

// The loading handler is removed here as well, for a level that goes before the game has reported
// itself loaded. Once the behaviour is dropped, CameraFollowTarget gives null.
void ElectricianPointView::OnDestroyLevel() {
    Resolve<LoadingSystem>().OnLoadedGame -= {this, &ElectricianPointView::OnLoadedGame};
    _characterBehaviour = nullptr;
    MapEventPointView::OnDestroyLevel();
}

// Leaves _characterBehaviour null when the scene has no event character; OnCarArrived, EndCycle
// and CameraFollowTarget check for that.
void ElectricianPointView::SpawnCharacter() {
    CharacterView* character = GetEventCharacter();
    if (character == nullptr) {
        return;
    }
    _characterBehaviour = MakeBehaviour<ElectricianEventCharacterBehaviour>();
    Resolve<CharactersFactory>().InitCharacter(*character, _characterBehaviour);
    if (!CharacterPoints.empty()) {
        character->SetTarget(CharacterPoints.front());
    }
    // He is out of sight until his shift.
    character->HideVisual();
    _characterBehaviour->SetPoints(CharacterPoints);
    // Three signals carry the rest of the scene: WorkBroke plays the explosion, AnimationEnd makes
    // the body ready, and OnComplete ends the visit.
    _characterBehaviour->WorkBroke += {this, [this] {
                                           if (_explosionFx != nullptr) {
                                               _explosionFx->Play();
                                           }
                                       }};
    _characterBehaviour->AnimationEnd += {this, &ElectricianPointView::BodyReady};
    _characterBehaviour->OnComplete += {this, &ElectricianPointView::End};
}

Node* ElectricianPointView::CameraFollowTarget() const {
    return _characterBehaviour != nullptr ? _characterBehaviour->Transform() : nullptr;
}

void ElectricianPointView::OnLoadedGame() {
    Resolve<LoadingSystem>().OnLoadedGame -= {this, &ElectricianPointView::OnLoadedGame};
    // Without a capacity, or with a count of zero, no body was left and the point stays as Init
    // set it up.
    if (Capacity() == nullptr || Capacity()->CurrentValue() <= 0) {
        return;
    }
    // Corpses were waiting when the game was left: one of them lies ready.
    std::vector<PointView*> points;
    for (PointView* point : CharacterPoints) {
        points.push_back(point);
    }
    if (PointView* place = Resolve<MapPointsFactory>().GetPoint(MapPoints::Type::CorpsePlace, CharacterType::Default,
                                                                RoomType::None, false, points)) {
        // A corpse that already lies there is kept, so loading never puts a second one on the same
        // place. BodyReady follows even when no place was found.
        if (place->GetNode().FindInChildren<CorpseView>(Inactive::Include) == nullptr) {
            _corpses->SpawnCorpse(place->GetNode()).ShowSkin(CorpseObject::PlainSkin);
        }
    }
    BodyReady();
}

// An unavailable point only starts its cycle again. Otherwise the base class ends the cycle, and a
// new scene begins only if that left the cycle delay running and there is a behaviour to act it.
void ElectricianPointView::EndCycle() {
    if (!IsAvailable()) {
        StartCycle();
        return;
    }
    MapEventPointView::EndCycle();
    if (CycleDelay() != nullptr && CycleDelay()->IsActive() && _characterBehaviour != nullptr) {
        StartScene();
    }
}

// Needs a behaviour, which both callers check first. The point is closed until BodyReady opens it
// again.
void ElectricianPointView::StartScene() {
    SetAvailable(false);
    // Without his way in or his work place he cannot come; the corpse waits for the hearse all the same.
    if (!_characterBehaviour->Spawn(Id())) {
        BodyReady();
    }
}

// Reached from the end of the animation, from a failed Spawn and from a loaded game. _state has to
// change before OnCarArrived is called: with a car already waiting, the old state would send that
// call back into StartScene instead of handing the car to the behaviour.
void ElectricianPointView::BodyReady() {
    _state = State::WaitingCar;
    if (_deadBodyFx != nullptr) {
        _deadBodyFx->Play();
    }
    SetAvailable(true);
    if (Car != nullptr) {
        OnCarArrived(*Car);
    }
    InvokeSystem::StartInvoke({this, &ElectricianPointView::Announce}, AnnounceSeconds);
}

void ElectricianPointView::Announce() {
    Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, GameEvents::ElectricianEventEnded);
}

// The car is stored first so that BodyReady can find it. A car that comes before the body starts
// the scene, and BodyReady later calls this method again, now in WaitingCar; a car that comes
// after the body goes straight to the behaviour.
void ElectricianPointView::OnCarArrived(CarView& car) {
    Car = &car;
    if (_characterBehaviour == nullptr) {
        // Nobody works here, so nothing happens: the hearse goes home.
        End();
        return;
    }
    if (_state == State::WaitingCar) {
        _characterBehaviour->OnCarArrived(car);
    } else {
        StartScene();
    }
}

void ElectricianPointView::End() {
    MapEventPointView::End();
    if (_deadBodyFx != nullptr) {
        _deadBodyFx->Stop();
    }
}

// The hospital.

void HospitalPointView::Validate() const {
    MapEventPointView::Validate();
    // The porter comes back to the first point below.
    RequireSceneParts(*this, {MapPoints::Type::None});
}

void HospitalPointView::Init() {
    MapEventPointView::Init();
    // He may wait inside the building, which is out of sight until the place is bought.
    CharacterView* porter = GetNode().FindInChildren<CharacterView>(Inactive::Include);
    if (porter == nullptr) {
        return;
    }
    // Set before InitCharacter, so the factory already sees this porter, who belongs to the scene,
    // as not poolable.
    porter->Config.IsPoolable = false;
    _characterBehaviour = MakeBehaviour<HospitalEventCharacterBehaviour>();
    Resolve<CharactersFactory>().InitCharacter(*porter, _characterBehaviour);
    porter->ShowSkinRandomLocation();
    if (!CharacterPoints.empty()) {
        porter->SetTarget(CharacterPoints.front());
    }
    _characterBehaviour->OnComplete += {this, &HospitalPointView::End};
}

void HospitalPointView::OnDestroyLevel() {
    _characterBehaviour = nullptr;
    MapEventPointView::OnDestroyLevel();
}

Node* HospitalPointView::CameraFollowTarget() const {
    return _characterBehaviour != nullptr ? _characterBehaviour->Transform() : nullptr;
}

// No body has to be ready here, so each arrival goes directly to the porter, and his OnComplete
// leads to End.
void HospitalPointView::OnCarArrived(CarView& car) {
    Car = &car;
    if (_characterBehaviour == nullptr) {
        End();
        return;
    }
    _characterBehaviour->StartEvent(car);
}

} // namespace qa
