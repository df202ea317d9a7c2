/*
 * Plays a street accident that leaves a corpse for the hearse. A new cycle or an early hearse
 * calls StartScene, and from there InvokeSystem delays lead through Crash to BodyReady, which puts
 * the body down and serves a hearse that is already waiting. OnCarArrived and LoadBody then move
 * the body into the hearse, and End closes the visit. _corpseView links the steps: while it is
 * null there is nothing to load, and while it is set no cycle starts another scene.
 */
#include <algorithm>

#include "engine/animation/Animation.h"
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
#include "game/events/map/AnimatedPointViews.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

QA_COMPONENT(PianoCrashEventView);

namespace {

constexpr std::string_view IdleClip = "idle";
constexpr std::string_view CrashClip = "crash";
// Counted from the start of the walk; with the 1.6 seconds after it the body is ready 4.8 seconds
// into the scene.
constexpr float CrashAfterSeconds = 3.2F;
constexpr float LyingAfterSeconds = 1.6F;
// Spent twice per visit, once before the body is moved and once before the back closes, so loading
// takes one second.
constexpr float LoadingSeconds = 0.5F;
constexpr float AnnounceSeconds = 0.5F;
/// Its own, where the passer-by comes from and where the piano lands.
constexpr std::size_t WalkPoints = 2;

} // namespace

void PianoCrashEventView::Describe(Fields& fields) {
    MapEventPointView::Describe(fields);
    fields("deadBodyFx", _deadBodyFx);
}

void PianoCrashEventView::Validate() const {
    MapEventPointView::Validate();
    RequireSceneParts(*this, {MapPoints::Type::CorpsePlace});
    // Its own, the two that the passer-by walks between and the place of the body.
    if (GetNode().FindAllInChildren<PointView>(Inactive::Include).size() < WalkPoints + 2) {
        throw ContentError(Source(), "the piano's passer-by needs two points to walk between");
    }
    // Both clips have to be on one Animation, because Init picks a single component and plays both
    // on it.
    const auto animations = GetNode().FindAllInChildren<Animation>(Inactive::Include);
    if (std::ranges::none_of(animations, [](const Animation* animation) {
            return animation->HasClip(IdleClip) && animation->HasClip(CrashClip);
        })) {
        throw ContentError(Source(), "the piano needs an Animation with the clips idle and crash");
    }
}

void PianoCrashEventView::Init() {
    MapEventPointView::Init();
    _character = GetNode().FindInChildren<CharacterView>(Inactive::Include);
    if (_character != nullptr) {
        _characters->InitCharacter(*_character, nullptr);
        _character->HideVisual();
    }
    _animation = nullptr;
    for (Animation* animation : GetNode().FindAllInChildren<Animation>(Inactive::Include)) {
        if (animation->HasClip(IdleClip) && animation->HasClip(CrashClip)) {
            _animation = animation;
            break;
        }
    }
    // Capacity is null until the save has been applied, so the look at the waiting corpses is put
    // off until the game has loaded.
    Resolve<LoadingSystem>().OnLoadedGame.AddOnce({this, &PianoCrashEventView::OnLoadedGame});
}

void PianoCrashEventView::OnDestroyLevel() {
    Resolve<LoadingSystem>().OnLoadedGame -= {this, &PianoCrashEventView::OnLoadedGame};
    MapEventPointView::OnDestroyLevel();
}

Node* PianoCrashEventView::CameraFollowTarget() const {
    return _character != nullptr ? &_character->GetNode() : nullptr;
}

CharacterView* PianoCrashEventView::GetEventCharacter() const {
    return _character;
}

void PianoCrashEventView::PlayClip(std::string_view name) {
    if (_animation != nullptr) {
        _animation->Play(name);
    }
}

// Offers only the points below this view, so the body cannot land at another place in town. Null
// is a normal answer that callers check.
PointView* PianoCrashEventView::FreeCorpsePlace() const {
    std::vector<PointView*> points;
    for (PointView* point : CharacterPoints) {
        points.push_back(point);
    }
    return Resolve<MapPointsFactory>().GetPoint(MapPoints::Type::CorpsePlace, CharacterType::Default, RoomType::None,
                                                false, points);
}

void PianoCrashEventView::OnLoadedGame() {
    Resolve<LoadingSystem>().OnLoadedGame -= {this, &PianoCrashEventView::OnLoadedGame};
    if (Capacity() == nullptr || Capacity()->CurrentValue() <= 0) {
        return;
    }
    PointView* place = FreeCorpsePlace();
    if (place == nullptr) {
        return;
    }
    CorpseView& corpse = _corpses->SpawnCorpse(place->GetNode());
    corpse.ShowSkin(CollectionSkin().value_or(CorpseObject::PlainSkin));
    // Has to be set before BodyReady, which would otherwise spawn a second corpse.
    _corpseView = &corpse;
    PlayClip(CrashClip);
    BodyReady();
}

void PianoCrashEventView::EndCycle() {
    // The piano is hoisted again while the street waits.
    if (_corpseView == nullptr) {
        PlayClip(IdleClip);
    }
    // A cycle that ends during a scene yields no corpse and only starts over, since StartScene has
    // made the point unavailable.
    if (!IsAvailable()) {
        StartCycle();
        return;
    }
    MapEventPointView::EndCycle();
    // The base leaves the delay paused when the point is full, so an active delay tells that there
    // was room. A body still lying here keeps the scene from starting over it.
    if (CycleDelay() != nullptr && CycleDelay()->IsActive() && _corpseView == nullptr) {
        StartScene();
    }
}

void PianoCrashEventView::StartScene() {
    SetAvailable(false);
    _character = GetNode().FindInChildren<CharacterView>(Inactive::Include);
    if (_character == nullptr || CharacterPoints.size() < WalkPoints) {
        // Nobody to pass by: what waits here is handed over without a scene.
        BodyReady();
        return;
    }
    PlayClip(IdleClip);
    _character->GetNode().SetActive(true);
    if (const std::optional<int> skin = CollectionSkin()) {
        _character->ShowSkin(*skin);
    } else {
        _character->ShowSkinRandomLocation();
    }
    // Placed while still hidden, so the passer-by is not seen at the end of the last walk.
    _character->ForceMoveTo(&CharacterPoints[0]->GetNode());
    _character->ShowVisual();
    _character->Animate({}, 0, false);
    _character->GoTo(CharacterPoints[1]->GetNode(), {}, WalkPriority::Work);
    // The crash follows the clock and not the arrival at the second point, so a longer walk needs
    // a longer delay to keep the two together.
    InvokeSystem::StartInvoke({this, &PianoCrashEventView::Crash}, CrashAfterSeconds);
}

void PianoCrashEventView::Crash() {
    PlayClip(CrashClip);
    InvokeSystem::StartInvoke({this, &PianoCrashEventView::BodyReady}, LyingAfterSeconds);
}

// Also called without a scene, from OnLoadedGame and when nobody can pass by, so it copes with a
// missing passer-by and with a body that is already there.
void PianoCrashEventView::BodyReady() {
    if (_deadBodyFx != nullptr) {
        _deadBodyFx->Play();
    }
    // Under the piano there is only the body; the passer-by waits out of sight for the next one.
    if (_character != nullptr) {
        _character->BreakMoving();
        _character->HideVisual();
    }
    if (_corpseView == nullptr) {
        if (PointView* place = FreeCorpsePlace()) {
            CorpseView& corpse = _corpses->SpawnCorpse(place->GetNode());
            corpse.ShowSkin(CollectionSkin().value_or(CorpseObject::PlainSkin));
            _corpseView = &corpse;
        }
    }
    SetAvailable(true);
    // A hearse that came before the body had only started the scene; now that there is something
    // to load, its arrival is played again.
    if (Car != nullptr) {
        OnCarArrived(*Car);
    }
    InvokeSystem::StartInvoke({this, &PianoCrashEventView::Announce}, AnnounceSeconds);
}

void PianoCrashEventView::Announce() {
    Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, GameEvents::PianoCrashEnded);
}

void PianoCrashEventView::OnCarArrived(CarView& car) {
    Car = &car;
    if (_corpseView == nullptr) {
        StartScene();
        return;
    }
    car.OpenBack();
    InvokeSystem::StartInvoke({this, &PianoCrashEventView::LoadBody}, LoadingSeconds);
}

void PianoCrashEventView::LoadBody() {
    // Whatever is missing, the visit ends, so that the hearse is never kept here.
    if (_corpseView != nullptr && Car != nullptr && Car->CorpsePoint() != nullptr) {
        if (_character != nullptr) {
            _character->Teleport(_corpseView->GetNode(), Car->CorpsePoint()->GetNode());
        } else {
            Node& body = _corpseView->GetNode();
            body.SetParent(&Car->CorpsePoint()->GetNode());
            body.SetLocalPosition(Vec3(0));
        }
    } else if (_corpseView != nullptr) {
        _corpses->RemoveCorpse(_corpseView);
    }
    _corpseView = nullptr;
    InvokeSystem::StartInvoke({this,
                               [this] {
                                   // The hearse is looked at again, as it may have gone during the
                                   // delay, and its back is closed before End clears Car.
                                   if (Car != nullptr) {
                                       Car->CloseBack();
                                   }
                                   End();
                               }},
                              LoadingSeconds);
}

void PianoCrashEventView::End() {
    MapEventPointView::End();
    if (_deadBodyFx != nullptr) {
        _deadBodyFx->Stop();
    }
}

} // namespace qa
