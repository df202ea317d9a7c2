/*
 * Repeats a performance in which onlookers pelt the performer until he dies and the hearse takes
 * him away. Init starts it, and delayed calls lead from StartLivingScene through StartThrowing and
 * Explode to Die. The body and the hearse may come in either order: _isDead and Car each record
 * one of them, and loading starts in OnCarArrived once both are there. FinishLoading ends the
 * visit and brings on the next performer. The corpse cycle of the base class runs beside all this
 * on its own timer.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/events/incidents/IncidentCharacters.h"
#include "game/events/map/AnimatedPointViews.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"

namespace qa {

QA_COMPONENT(TomatoPointView);

namespace {

constexpr int PeltedSkin = 10;
constexpr float LoadingSeconds = 0.5F;
constexpr std::string_view FallState = "heart attack";

} // namespace

void TomatoPointView::Describe(Fields& fields) {
    MapEventPointView::Describe(fields);
    fields("explosionFx", _explosionFx);
    // Required, because the scene uses this node and the performer without a null check; the
    // effect and the throwers may be left out.
    fields.Required("corpsePoint", _corpsePoint);
    fields.Required("character", _characterView);
    fields("throwers", _tomatoCharacters);
    fields("timeSpawnTomatoCharacters", _timeSpawnTomatoCharacters);
    fields("timeToDeathCharacter", _timeToDeathCharacter);
    fields("timeDeathCharacter", _timeDeathCharacter);
    fields("timeDeltaTomatoCharacter", _timeDeltaTomatoCharacter);
}

void TomatoPointView::Validate() const {
    MapEventPointView::Validate();
    if (_timeSpawnTomatoCharacters < 0 || _timeToDeathCharacter < 0 || _timeDeathCharacter < 0 ||
        _timeDeltaTomatoCharacter < 0) {
        throw ContentError(Source(), "the times of a scene cannot be negative");
    }
}

void TomatoPointView::Init() {
    MapEventPointView::Init();
    auto& characters = Resolve<CharactersFactory>();
    _dictionary.clear();
    for (CharacterView* thrower : _tomatoCharacters) {
        auto behaviour = MakeBehaviour<TomatoEventCharacterBehaviour>();
        characters.InitCharacter(*thrower, behaviour);
        thrower->ShowSkinRandomLocation();
        _dictionary.emplace_back(thrower, behaviour);
    }
    characters.InitCharacter(*_characterView, nullptr);
    StartLivingScene();
}

void TomatoPointView::OnDestroyLevel() {
    _dictionary.clear();
    MapEventPointView::OnDestroyLevel();
}

Node* TomatoPointView::CameraFollowTarget() const {
    return _characterView != nullptr ? &_characterView->GetNode() : nullptr;
}

void TomatoPointView::StartLivingScene() {
    SetAvailable(false);
    // The next performer takes the stage.
    _characterView->ShowSkinRandomLocation();
    _characterView->ShowVisual();
    _characterView->Animate({}, 0, false);
    InvokeSystem::StartInvoke({this, &TomatoPointView::StartThrowing}, _timeSpawnTomatoCharacters);
}

void TomatoPointView::StartThrowing() {
    float delay = 0;
    for (const auto& [thrower, behaviour] : _dictionary) {
        // The throwers start one after another: a step of 0.3 gives 0.3, 0.6 and 0.9. An empty
        // entry still uses up its step.
        delay += _timeDeltaTomatoCharacter;
        if (thrower != nullptr) {
            behaviour->StartWork(*_corpsePoint, delay);
        }
    }
    // Runs from the start of the throwing, whatever the throwers' delays add up to.
    InvokeSystem::StartInvoke({this, &TomatoPointView::Explode}, _timeToDeathCharacter);
}

void TomatoPointView::Explode() {
    if (_explosionFx != nullptr) {
        _explosionFx->Play();
    }
    _characterView->DrawEmotion(CharacterView::EmotionType::Sad);
    _characterView->Animate(FallState, 0, false);
    InvokeSystem::StartInvoke({this, &TomatoPointView::Die}, _timeDeathCharacter);
}

void TomatoPointView::Die() {
    CorpseView& corpse = _corpses->SpawnCorpse(*_corpsePoint);
    corpse.ShowSkin(CollectionSkin().value_or(PeltedSkin));
    // The performer lies where he fell until the hearse comes for him.
    corpse.GetNode().SetActive(false);
    _corpseView = &corpse;
    // Set before OnCarArrived is called, which returns at once while it is false.
    _isDead = true;
    SetAvailable(true);
    if (Car != nullptr) {
        OnCarArrived(*Car);
    }
}

void TomatoPointView::OnCarArrived(CarView& car) {
    Car = &car;
    // The hearse stays in Car, and Die calls this method again.
    if (!_isDead) {
        return;
    }
    // Reset before loading, so that a second call cannot load the same body twice.
    _isDead = false;
    car.OpenBack();
    // The visible performer is exchanged for the corpse, which Die had kept inactive.
    _characterView->HideVisual();
    if (_corpseView != nullptr) {
        _corpseView->GetNode().SetActive(true);
        if (car.CorpsePoint() != nullptr) {
            _characterView->Teleport(_corpseView->GetNode(), car.CorpsePoint()->GetNode());
        }
    }
    _corpseView = nullptr;
    InvokeSystem::StartInvoke({this, &TomatoPointView::FinishLoading}, LoadingSeconds);
}

void TomatoPointView::FinishLoading() {
    // End clears Car, so the back has to be closed before it.
    if (Car != nullptr) {
        Car->CloseBack();
    }
    End();
    StartLivingScene();
}

} // namespace qa
