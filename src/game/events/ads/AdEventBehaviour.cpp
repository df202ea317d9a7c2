/*
 * Runs the common course of the characters that offer an ad. A character queues in the hall, may
 * show an offer card on reaching its place, and opens the ad window when it or the card is
 * touched. A watched ad starts the event, while a card that hides first sends the character off
 * sad. Leaving runs on two timers, one that hides the character and one that removes it, and a
 * watched ad cancels both. Delegates to this object sit on the character, the card and the queue
 * points, and must be taken off before it goes.
 */
#include "game/events/ads/AdEventBehaviour.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/object/Log.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/events/ads/LevelAdEvent.h"
#include "game/events/map/IEventOffers.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

constexpr float QueueScatter = 0.3F;
// Hiding has to come before the removal, which follows one second later.
constexpr float HideAfterSeconds = 4;
constexpr float EndAfterSeconds = 5;

} // namespace

void AdEventBehaviour::Init() {
    Character->Config.Type = CharacterType::Visitor;
    Character->OnTouched += {this, &AdEventBehaviour::OnTouched};
    if (ParticleSystem* fx = Character->InteractionFx()) {
        fx->Play();
    }
}

// Until the tutorial is finished the character is removed at once instead of joining the queue.
void AdEventBehaviour::RunNextStep() {
    if (!Flags->Has(GameFlag::TutorialFinished)) {
        End();
        return;
    }
    JoinHallQueue();
    Character->ShowVisual();
}

// Takes the first available point, and runs again whenever a taken point before it becomes
// available. Each run starts by leaving the queue, so no point is subscribed to twice and the old
// place is given up. If points 0 and 1 are taken and 2 is free, it goes to 2 and listens to 0 and
// 1.
void AdEventBehaviour::JoinHallQueue() {
    if (Character == nullptr) {
        return;
    }
    LeaveQueue();
    const std::vector<PointView*> queue =
        Points->GetAllPoints(MapPoints::Type::Queue, CharacterType::Visitor, RoomType::Hall, false);
    if (queue.empty()) {
        Log::Error("AddToHallQueue  queuePoints.Length == 0");
        return;
    }
    PointView* free = nullptr;
    for (PointView* point : queue) {
        if (point->IsAvailable()) {
            free = point;
            break;
        }
        // It moves up when one before it frees.
        point->OnAvailable += {this, &AdEventBehaviour::JoinHallQueue};
        _queuePoints.emplace_back(point);
    }
    // With every point taken it waits near the first one, a little scattered so that several don't
    // stand in one spot. It is subscribed to all of them by now.
    if (free == nullptr) {
        const Vec3 near = queue.front()->GetNode().Position() + Vec3(Random::Range(-QueueScatter, QueueScatter), 0,
                                                                     Random::Range(-QueueScatter, QueueScatter));
        Character->GoTo(near, WalkPriority::Stroll);
        return;
    }
    // Reserved before the walk, so that nobody else who checks the point heads for it meanwhile.
    free->SetAvailable(false);
    SetTargetPoint(free);
    // Arrival matters only while no card is up; moving up the queue with a card showing must not
    // ask for another.
    const Delegate<> onReach = Offer == nullptr ? Delegate<>{this, &AdEventBehaviour::ArriveToHall} : Delegate<>{};
    Character->GoTo(free->GetNode(), onReach, WalkPriority::Stroll);
}

void AdEventBehaviour::LeaveQueue() {
    for (PointView* point : _queuePoints) {
        if (point != nullptr) {
            point->OnAvailable -= {this, &AdEventBehaviour::JoinHallQueue};
        }
    }
    _queuePoints.clear();
    if (Character != nullptr) {
        MapPointsFactory::FreePoint(TargetPoint());
    }
}

void AdEventBehaviour::ShowOffer() {
    if (Offer != nullptr || AdEvent == nullptr) {
        return;
    }
    IAdOfferCard* offer = Offers->PlayMainWindowOffer(AdEvent->Placement, true);
    // Without a card `Offer` stays null, so the next arrival at a queue point asks again.
    if (offer == nullptr) {
        return;
    }
    Offer = offer;
    offer->OnOfferHided += {this, &AdEventBehaviour::OnOfferHide};
    offer->OnOfferClicked += {this, &AdEventBehaviour::OnOfferClicked};
}

// Only unsubscribes. `Offer` itself keeps its value, and a caller that lives on has to clear it.
void AdEventBehaviour::ForgetOffer() {
    if (Offer != nullptr) {
        Offer->OnOfferHided -= {this, &AdEventBehaviour::OnOfferHide};
        Offer->OnOfferClicked -= {this, &AdEventBehaviour::OnOfferClicked};
    }
}

void AdEventBehaviour::OnTouched() {
    if (AdEvent != nullptr) {
        Offers->OpenAdPlacementWindow(AdEvent->Placement);
    }
}

void AdEventBehaviour::OnOfferClicked(IAdOfferCard& /*offer*/) {
    OnTouched();
}

// Overrides call this first and then add their own part, since it cancels the leaving timers that
// they may start anew.
void AdEventBehaviour::OnWatchedAd() {
    // Its card may have run out under the ad window and sent it off; the ad was watched, so it stays for its work.
    InvokeSystem::CancelInvoke({this, &AdEventBehaviour::Hide}, true);
    InvokeSystem::CancelInvoke({this, &AdEventBehaviour::End}, true);
    Character->ShowVisual();
    // From here on a tap on the character no longer opens the ad window.
    Character->OnTouched -= {this, &AdEventBehaviour::OnTouched};
    Character->RemoveBubble();
    if (AdEvent != nullptr) {
        AdEvent->StartEvent();
    }
}

void AdEventBehaviour::OnOfferHide(IAdOfferCard& /*offer*/) {
    ForgetOffer();
    Offer = nullptr;
    // Only a character still waiting for its ad goes away with its card; once the event has moved
    // on, the hiding card changes nothing.
    if (AdEvent == nullptr || AdEvent->State != LevelAdEvent::EventState::Spawned) {
        return;
    }
    if (ParticleSystem* fx = Character->InteractionFx()) {
        fx->Stop();
    }
    Character->DrawEmotion(UIFactory::EmotionType::Sad);
    GoAway();
}

// The queue place is freed before the walk to the exit. Without an exit point the character stays
// where it is, but the timers still hide and remove it.
void AdEventBehaviour::GoAway() {
    if (ParticleSystem* fx = Character->InteractionFx()) {
        fx->Stop();
    }
    LeaveQueue();
    if (PointView* exit = Points->GetAnyPoint(MapPoints::Type::Exit)) {
        Character->GoTo(exit->GetNode(), {}, WalkPriority::Stroll);
    }
    if (AdEvent != nullptr && AdEvent->State != LevelAdEvent::EventState::None) {
        InvokeSystem::StartInvoke({this, &AdEventBehaviour::Hide}, HideAfterSeconds);
        InvokeSystem::StartInvoke({this, &AdEventBehaviour::End}, EndAfterSeconds);
        AdEvent->EndEvent();
    }
}

void AdEventBehaviour::Hide() {
    Character->HideVisual();
}

// Reached from a timer as well as directly, so the character may already be gone.
void AdEventBehaviour::End() {
    if (Character == nullptr || !IsAlive()) {
        return;
    }
    if (AdEvent != nullptr && AdEvent->State != LevelAdEvent::EventState::None) {
        AdEvent->EndEvent();
    }
    Resolve<CharactersFactory>().RemoveCharacterView(*Character);
}

void AdEventBehaviour::Destroy() {
    ForgetOffer();
    LeaveQueue();
    if (Character != nullptr) {
        Character->OnTouched -= {this, &AdEventBehaviour::OnTouched};
    }
    // A watched ad that comes in later pays without it, and the event comes again.
    if (AdEvent != nullptr) {
        AdEvent->ForgetBehaviour(*this);
        if (AdEvent->State != LevelAdEvent::EventState::None) {
            AdEvent->EndEvent();
        }
    }
    EntityBehaviourBase::Destroy();
}

// The wealthy visitor.

void AdCashBehaviour::Init() {
    Character->ShowCashEvent();
    Character->ShowVisual();
    AdEventBehaviour::Init();
}

void AdCashBehaviour::OnWatchedAd() {
    AdEventBehaviour::OnWatchedAd();
    // Has to follow the base call, which would otherwise cancel the timers started here.
    GoAway();
}

} // namespace qa
