/*
 * Plays a loop at one map point: a living character appears, is struck and becomes a corpse that a
 * car takes away, after which the next one appears. Strike, Die and FinishLoading follow each
 * other through InvokeSystem timers, while the car may arrive at any time. _isDead and Car let the
 * two meet in either order, since the later one starts the loading.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/events/map/AnimatedPointViews.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"

namespace qa {

QA_COMPONENT(FirePointView);

namespace {

// Used when CollectionSkin gives no value.
constexpr int StruckSkin = 10;
constexpr float LoadingSeconds = 0.5F;

} // namespace

void FirePointView::Describe(Fields& fields) {
    MapEventPointView::Describe(fields);
    fields("explosionFx", _explosionFx);
    fields("stinkFx", _stinkFx);
    fields.Required("character", _characterView);
    fields.Required("corpsePoint", _corpsePoint);
    fields("timeSpawnLookingCharacters", _timeSpawnLookingCharacters);
    fields("timeToDeathCharacter", _timeToDeathCharacter);
    fields("timeDeathCharacter", _timeDeathCharacter);
    fields("animationKey", _animationKey);
}

void FirePointView::Validate() const {
    MapEventPointView::Validate();
    if (_timeSpawnLookingCharacters < 0 || _timeToDeathCharacter < 0 || _timeDeathCharacter < 0) {
        throw ContentError(Source(), "the times of a scene cannot be negative");
    }
}

void FirePointView::Init() {
    MapEventPointView::Init();
    // The character gets no behaviour; the timers of this class lead it through the scene.
    _characters->InitCharacter(*_characterView, nullptr);
    StartLivingScene();
}

Node* FirePointView::CameraFollowTarget() const {
    return _characterView != nullptr ? &_characterView->GetNode() : nullptr;
}

void FirePointView::StartLivingScene() {
    SetAvailable(false);
    // Somebody new comes out to play each time.
    _characterView->ShowSkinRandomLocation();
    _characterView->ShowVisual();
    _characterView->Animate({}, 0, false);
    // Both times form one wait: with 2 and 3 seconds the strike comes after 5, and with a
    // _timeDeathCharacter of 1 the corpse appears after 6.
    InvokeSystem::StartInvoke({this, &FirePointView::Strike}, _timeSpawnLookingCharacters + _timeToDeathCharacter);
}

void FirePointView::Strike() {
    if (_explosionFx != nullptr) {
        _explosionFx->Play();
    }
    _characterView->Animate(_animationKey, 0, true);
    InvokeSystem::StartInvoke({this, &FirePointView::Die}, _timeDeathCharacter);
}

void FirePointView::Die() {
    if (_stinkFx != nullptr) {
        _stinkFx->SetActive(true);
    }
    _characterView->HideVisual();
    CorpseView& corpse = _corpses->SpawnCorpse(*_corpsePoint);
    corpse.ShowSkin(CollectionSkin().value_or(StruckSkin));
    _corpseView = &corpse;
    // Has to be set before OnCarArrived is called below, which returns early while it is false.
    _isDead = true;
    SetAvailable(true);
    if (Car != nullptr) {
        OnCarArrived(*Car);
    }
}

void FirePointView::OnCarArrived(CarView& car) {
    Car = &car;
    if (!_isDead) {
        return;
    }
    if (_stinkFx != nullptr) {
        _stinkFx->SetActive(false);
    }
    // Cleared at once, so another call before the next death only records the car.
    _isDead = false;
    car.OpenBack();
    // Without a corpse or a place for it in the car the move is skipped, but the timer still runs
    // and the visit ends.
    if (_corpseView != nullptr && car.CorpsePoint() != nullptr) {
        _characterView->Teleport(_corpseView->GetNode(), car.CorpsePoint()->GetNode());
    }
    _corpseView = nullptr;
    InvokeSystem::StartInvoke({this, &FirePointView::FinishLoading}, LoadingSeconds);
}

void FirePointView::FinishLoading() {
    if (Car != nullptr) {
        Car->CloseBack();
    }
    End();
    StartLivingScene();
}

} // namespace qa
