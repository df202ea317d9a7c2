#pragma once

#include <memory>
#include <optional>

#include "engine/object/Enum.h"
#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/Reward.h"
#include "game/data/types/AdPlacement.h"

namespace qa {

class AdEventBehaviour;
class CharactersFactory;
class GameBalanceConfigs;
class GameSystem;
class LevelEventsFactory;
class MapPointsFactory;
class IPiggyBank;
class UIFactory;

/// Somebody who walks in and offers a reward for an ad: it schedules its character, keeps its state and pays.
class LevelAdEvent : public Object {
public:
    QA_NESTED_ENUM(EventState, None, Spawned, Running);

    virtual void Init() {}
    /// The character could not do its part, and the event tries again later.
    virtual void BreakEvent() { State = EventState::None; }
    virtual void EndEvent() { State = EventState::None; }
    /// The ad of its placement was watched.
    virtual void ClaimRewards() {}
    virtual void Destroy() {}
    void StartEvent() { State = EventState::Running; }
    /// Its character is gone; a watched ad then pays without it.
    void ForgetBehaviour(const AdEventBehaviour& behaviour);

    std::optional<Reward> CurrentReward;
    EventState State = EventState::None;
    AdPlacement Placement = AdPlacement::None;

protected:
    Inject<CharactersFactory> Characters;
    Inject<GameBalanceConfigs> Balance;
    Inject<GameSystem> Game;
    Inject<LevelEventsFactory> Events;
    std::shared_ptr<AdEventBehaviour> CharacterBehaviour;
};

/// A wealthy visitor who pays gems or tokens for an ad, now and then.
class AdCashLevelEvent final : public LevelAdEvent {
public:
    void Init() override;
    void EndEvent() override;
    void ClaimRewards() override;

private:
    void Spawn();
    Inject<UIFactory> _uiFactory;
};

/// The reaper, who brings a few people to be buried for an ad, while there are graves to fill.
class ReaperLevelEvent final : public LevelAdEvent {
public:
    ReaperLevelEvent() { Placement = AdPlacement::ReaperEvent; }

    void Init() override;
    void BreakEvent() override;
    void EndEvent() override;
    void ClaimRewards() override;

private:
    void Spawn();
};

/// A sexton who clears every grave at once for an ad, while any grave is taken.
class GraveCleanerEvent final : public LevelAdEvent {
public:
    GraveCleanerEvent() { Placement = AdPlacement::GravesCleaner; }

    void Init() override;
    void BreakEvent() override;
    void ClaimRewards() override;
    void Destroy() override;

private:
    void Check();
    void ScheduleCheck();
    void Spawn();
    void OnGraveChanged();

    Inject<MapPointsFactory> _points;
    Inject<IPiggyBank> _piggyBankSystem;
};

} // namespace qa
