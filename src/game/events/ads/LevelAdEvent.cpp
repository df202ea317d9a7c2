/*
 * Times three ad offers, each brought by a character, and answers the watched ad. A timer calls
 * Spawn or Check, which makes sure that the event is idle, marks it Spawned and hands a new
 * behaviour to the characters factory. ClaimRewards then pays, or tells the behaviour that the ad
 * was watched. EndEvent and BreakEvent put the state back to None, and their overrides here start
 * the next timer. State is the gate for all three: unless it is None, no further character is
 * spawned.
 */
#include "game/events/ads/LevelAdEvent.h"

#include "game/characters/CharactersFactory.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/IAds.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/ads/AdEventBehaviour.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

constexpr float RetrySeconds = 30;
constexpr int FlyingIcons = 5;

} // namespace

void LevelAdEvent::ForgetBehaviour(const AdEventBehaviour& behaviour) {
    // Compares addresses, so a late call from an older behaviour leaves the current one in place.
    if (CharacterBehaviour.get() == &behaviour) {
        CharacterBehaviour = nullptr;
    }
}

// The wealthy visitor.

void AdCashLevelEvent::Init() {
    // The first visit waits two periods, later ones a single period counted from EndEvent: with a
    // period of 100 s that is 200 s, then 100 s.
    InvokeSystem::StartInvoke({this, &AdCashLevelEvent::Spawn}, 2 * Balance->DefaultBalance().AdCashPeriod);
}

void AdCashLevelEvent::Spawn() {
    if (State != EventState::None || Events->HasWaitingAdEvents()) {
        InvokeSystem::StartInvoke({this, &AdCashLevelEvent::Spawn}, RetrySeconds, true);
        return;
    }
    // Set before the character takes its first step, which may already end the visit.
    State = EventState::Spawned;
    const BalanceConfig& balance = Balance->DefaultBalance();
    // Placement and CurrentReward are set as a pair, so that the ad offered matches what
    // ClaimRewards pays.
    if (Random::Range(0, 2) == 0) {
        Placement = AdPlacement::CharacterEventTokens;
        CurrentReward = Reward(GameParamType::Tokens, 0, balance.AdCashTokensReward);
    } else {
        Placement = AdPlacement::CharacterEventHard;
        CurrentReward = Reward(GameParamType::Hard, 0, balance.AdCasshHardReward);
    }
    CharacterBehaviour = MakeBehaviour<AdCashBehaviour>(*this);
    Characters->SpawnCustomCharacter(CharacterBehaviour);
}

void AdCashLevelEvent::ClaimRewards() {
    // Paid from CurrentReward and not through the character, so the reward arrives even after
    // ForgetBehaviour.
    if (CurrentReward) {
        Game->ClaimReward(CurrentReward->Type, CurrentReward->Amount, GetCurrencyPlace::CharacterCash);
        _uiFactory->SpawnResourceBubble(CurrentReward->Type, FlyingIcons);
    }
    if (CharacterBehaviour != nullptr) {
        CharacterBehaviour->OnWatchedAd();
    }
}

void AdCashLevelEvent::EndEvent() {
    LevelAdEvent::EndEvent();
    InvokeSystem::StartInvoke({this, &AdCashLevelEvent::Spawn}, Balance->DefaultBalance().AdCashPeriod, true);
}

// The reaper.

void ReaperLevelEvent::Init() {
    InvokeSystem::StartInvoke({this, &ReaperLevelEvent::Spawn}, Balance->DefaultBalance().ReaperPeriod);
}

void ReaperLevelEvent::Spawn() {
    if (State != EventState::None || Events->HasWaitingAdEvents()) {
        InvokeSystem::CancelInvoke({this, &ReaperLevelEvent::Spawn}, true);
        InvokeSystem::StartInvoke({this, &ReaperLevelEvent::Spawn}, RetrySeconds);
        return;
    }
    // State is None here, so a behaviour still held belongs to an earlier visit and is ended
    // before it is replaced.
    if (CharacterBehaviour != nullptr) {
        CharacterBehaviour->End();
    }
    // Set before the first step, which breaks the visit at once when no grave waits.
    State = EventState::Spawned;
    CharacterBehaviour = MakeBehaviour<AdReaperBehaviour>(*this);
    Characters->SpawnCustomCharacter(CharacterBehaviour);
}

void ReaperLevelEvent::BreakEvent() {
    LevelAdEvent::BreakEvent();
    // A broken visit is tried again after 30 s, not after the full ReaperPeriod that follows
    // EndEvent.
    InvokeSystem::CancelInvoke({this, &ReaperLevelEvent::Spawn}, true);
    InvokeSystem::StartInvoke({this, &ReaperLevelEvent::Spawn}, RetrySeconds);
}

void ReaperLevelEvent::ClaimRewards() {
    if (CharacterBehaviour != nullptr) {
        CharacterBehaviour->OnWatchedAd();
    }
}

void ReaperLevelEvent::EndEvent() {
    LevelAdEvent::EndEvent();
    InvokeSystem::StartInvoke({this, &ReaperLevelEvent::Spawn}, Balance->DefaultBalance().ReaperPeriod, true);
}

// The sexton.

void GraveCleanerEvent::Init() {
    _points->GraveChangedEvent += {this, &GraveCleanerEvent::OnGraveChanged};
    ScheduleCheck();
}

void GraveCleanerEvent::ScheduleCheck() {
    // Check and BreakEvent both come here. Dropping the pending call first keeps a single chain of
    // checks, counted anew from now.
    InvokeSystem::CancelInvoke({this, &GraveCleanerEvent::Check}, true);
    InvokeSystem::StartInvoke({this, &GraveCleanerEvent::Check}, Balance->DefaultBalance().GraveCleanerEventTime);
}

void GraveCleanerEvent::Check() {
    if (_points->GetNoEmptyGraves() > 0 && State == EventState::None) {
        Spawn();
    }
    ScheduleCheck();
}

void GraveCleanerEvent::Spawn() {
    // A behaviour still held means that the last sexton is not gone yet; a later Check tries
    // again.
    if (CharacterBehaviour != nullptr) {
        return;
    }
    State = EventState::Spawned;
    CharacterBehaviour = MakeBehaviour<GravesCleanerBehaviour>(*this);
    Characters->SpawnCustomCharacter(CharacterBehaviour);
}

void GraveCleanerEvent::OnGraveChanged() {
    // Withdraws an offer that nobody took. Once the state is Running, ClaimRewards sends him away
    // itself.
    if (_points->GetNoEmptyGraves() == 0 && State == EventState::Spawned) {
        if (auto* cleaner = dynamic_cast<GravesCleanerBehaviour*>(CharacterBehaviour.get())) {
            cleaner->Leave();
        }
    }
}

void GraveCleanerEvent::ClaimRewards() {
    // Running comes before the graves are cleared, because OnGraveChanged reacts to Spawned;
    // otherwise emptying the graves could send him away twice.
    StartEvent();
    _points->ClearAllGraves();
    _piggyBankSystem->AdsComplete();
    // The cast of a null CharacterBehaviour gives null too, which leads to the else branch.
    if (auto* cleaner = dynamic_cast<GravesCleanerBehaviour*>(CharacterBehaviour.get())) {
        cleaner->Leave();
    } else {
        // Its character is gone already.
        EndEvent();
    }
    CharacterBehaviour = nullptr;
}

void GraveCleanerEvent::BreakEvent() {
    LevelAdEvent::BreakEvent();
    ScheduleCheck();
}

void GraveCleanerEvent::Destroy() {
    _points->GraveChangedEvent -= {this, &GraveCleanerEvent::OnGraveChanged};
}

} // namespace qa
