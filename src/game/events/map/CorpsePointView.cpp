/*
 * Plays one roadside death at a time and hands the body to a hearse. Create sends the passer-by
 * from the first point to the second, where he dies; a second later the effect starts and the
 * tutorial event is sent. OnCarArrived puts a corpse in the car and, after the loading time, End
 * hides the spot. The node's own active flag is the only record that an incident is under way.
 */
#include "game/events/map/CorpsePointView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"

namespace qa {

QA_COMPONENT(CorpsePointView);

namespace {

constexpr float SecondsUntilCall = 3;
constexpr float DyingSeconds = 1;
constexpr float LoadingSeconds = 1;
constexpr float PuffScale = 0.5F;
/// Its own, and the two between which the passer-by walks.
constexpr std::size_t NeededPoints = 3;

} // namespace

void CorpsePointView::Describe(Fields& fields) {
    MapEventPointView::Describe(fields);
    fields.Required("fx", _fx);
}

void CorpsePointView::Validate() const {
    if (GetEventCharacter() == nullptr ||
        GetNode().FindAllInChildren<PointView>(Inactive::Include).size() < NeededPoints) {
        throw ContentError(Source(), "an incident spot needs a character and two points to walk between");
    }
}

void CorpsePointView::Init() {
    MapEventPointView::Init();
    _character = GetEventCharacter();
    _charactersFactory->InitCharacter(*_character, nullptr);
    _character->SetTarget(CharacterPoints[0]);
    // Switched off last, once the character is set up; this is also what makes the spot available
    // to Create.
    GetNode().SetActive(false);
}

bool CorpsePointView::CanCreate() const {
    // Asks for the node's own flag, so a hidden parent does not make a busy spot look free.
    return !GetNode().IsActiveSelf();
}

float CorpsePointView::Create(int skinId) {
    // For example, -1 picks a random skin, while 0 already asks for a particular one.
    if (skinId < 0) {
        _character->ShowSkinRandomLocation();
    } else {
        _character->ShowSkin(skinId);
    }
    _character->ForceMoveTo();
    GetNode().SetActive(true);
    _character->GoTo(CharacterPoints[1]->GetNode(), {this, &CorpsePointView::Die}, WalkPriority::Stroll);
    // A fixed time counted from the start of the walk, not from the death, so it does not vary
    // with the distance between the points.
    return SecondsUntilCall;
}

void CorpsePointView::OnCarArrived(CarView& car) {
    Car = &car;
    // A car without a corpse point gets no body, but the scene still ends after the loading time.
    if (const PointView* load = car.CorpsePoint()) {
        _corpseFactory->SpawnCorpse(load->GetNode()).ShowSkin(CorpseObject::PlainSkin);
    }
    InvokeSystem::StartInvoke({this, &CorpsePointView::End}, LoadingSeconds);
}

void CorpsePointView::End() {
    _fx->Stop();
    // The puff covers the character's disappearance, so it is placed where he lies before the node
    // is switched off.
    _uiFactory->SpawnPoofFx(_character->GetNode().Position(), PuffScale);
    MapEventPointView::End();
    GetNode().SetActive(false);
}

void CorpsePointView::Die() {
    _character->Animate(DeathState, 0, false);
    // Leaves the death animation a second before the effect and the event follow.
    InvokeSystem::StartInvoke({this, &CorpsePointView::AnnounceDeath}, DyingSeconds);
}

void CorpsePointView::AnnounceDeath() {
    _fx->Play();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CorpseSpawned);
}

} // namespace qa
