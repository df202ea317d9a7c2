#pragma once

#include <optional>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "game/data/ITickableSystem.h"
#include "game/data/balance/EventRows.h"
#include "game/events/location/EventLocationState.h"
#include "game/save/LevelInfoData.h"
#include "game/save/MainRecords.h"
#include "platform/DateTime.h"

namespace qa {

class AppEventProvider;
class BoostSystem;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameSystem;
class LoadingSystem;
class SaveSystem;
class TimelineSystem;
class WallClock;

/// An event row with its dates read once. A row whose dates cannot be read is never made one.
struct EventSchedule {
    LongTimeEventConfig Config;
    DateTime StartShowButtonDate;
    DateTime StartDate;
    DateTime EndDate;

    /// None when a date is unreadable.
    static std::optional<EventSchedule> From(const LongTimeEventConfig& config);
};

/// Runs the event location between the dates of its row: its state, the ladder of rewards for the corpses buried in
/// it, the boosts of its skills, the short event of a new player, and the moves into it and back.
class EventLocationSystem : public Object, public ITickableSystem {
public:
    /// How long the event of a new player lasts.
    static constexpr double TutorialEventDays = 3;
    static constexpr int TutorialEventId = -1;
    /// Hours that one day of `AddDay` moves the event clock.
    static constexpr double HoursPerAddDay = 4;

    void Init();
    void Tick(float deltaTime) override;

    /// The event clock: local time, moved by `AddDay`.
    DateTime CurrentData() const;

    EventLocationState State() const { return _state; }
    /// The event being played or waiting to be collected.
    const EventSchedule* CurrentConfig() const { return _currentConfig ? &*_currentConfig : nullptr; }
    /// The next event, whose button is shown already.
    const EventSchedule* CurrentWaitConfig() const { return _currentWaitConfig ? &*_currentWaitConfig : nullptr; }
    /// Null when no event has been started.
    EventLocationProgressData* Data() { return _data ? &*_data : nullptr; }
    const EventLocationProgressData* Data() const { return _data ? &*_data : nullptr; }
    std::vector<SkillData>& GetSkillData() { return _skillData; }
    const std::vector<SkillData>& GetSkillData() const { return _skillData; }
    /// A skill's stored level, 0 without a record.
    int SkillLevel(int skillId) const;
    /// The price of a skill's next level after `level`.
    static int SkillPrice(const EventSkillsConfig& row, int level);
    /// Whether the skill's next level after `level` exists and `tokens` pay for it.
    static bool CanRaiseSkill(const EventSkillsConfig& row, int level, float tokens);
    /// Buys the skill's next level with event skill tokens, in one save batch: the tokens go (their change redraws
    /// whatever shows them, with the old level), then `RaiseSkill`. False, with nothing done, at the top level or short
    /// of tokens. The level reaches the file with the next save, as the tokens do.
    bool BuySkill(const EventSkillsConfig& row, const Delegate<>& redraw = {});
    /// The skill's next level, with no price: the level rises, the skill boosts run anew, `redraw` is called and then
    /// `OnChangeSkills` is raised.
    void RaiseSkill(const EventSkillsConfig& row, const Delegate<>& redraw = {});
    /// The location in force when last looked at.
    std::optional<LevelInfoData> Location() const { return _location; }

    /// The steps of an event's ladder, in balance order.
    std::vector<const EventLocationProgressConfig*> Ladder(int rewardGroupId) const;
    /// Which of a step's two rewards it pays or shows. Null for a step without one.
    const Reward* GetReward(const EventLocationProgressConfig& step) const;

    void StartTutorialEvent();
    void CreatConfig(const EventSchedule& config);
    void UpdateState();
    void SetState(EventLocationState state);
    void UpdateLevel();
    void ResetBoost();
    void UpdateCorpses();

    /// From the main save. A record whose event is no longer known, or whose dates cannot be read, starts none.
    void LoadFromData(const EventLocationProgressData& data, const std::vector<SkillData>& skillData);
    /// Pays the steps that were kept for the end, and forgets the event.
    void CollectRewards();
    void ClearData();

    void ClickMoveToEventLocation();
    void ClickMoveToBackLocation();

    /// Moves the clock by 4 hours a day, for testing.
    int AddDay = 0;

    Event<> OnChangeState;
    /// The event's records are gone, once it has paid: its tasks go with them.
    Event<> OnDataCleared;
    Event<> OnChangeData;
    /// In every step of play.
    Event<> OnChangeTimer;
    /// A skill has risen a level.
    Event<> OnChangeSkills;

private:
    /// The tutorial event with the first row's region and ladder, between these dates.
    std::optional<EventSchedule> TutorialConfig(const std::string& start, const std::string& end) const;
    /// The readable rows of the balance.
    const std::vector<EventSchedule>& Schedules();
    void TickWait();
    int CurrentRegion() const;
    double PlayTime() const;

    Inject<AppEventProvider> _events;
    Inject<BoostSystem> _boosts;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<LoadingSystem> _loading;
    Inject<SaveSystem> _save;
    Inject<TimelineSystem> _timeline;
    Inject<WallClock> _clock;

    EventLocationState _state = EventLocationState::None;
    std::optional<EventSchedule> _currentConfig;
    std::optional<EventSchedule> _currentWaitConfig;
    std::optional<EventLocationProgressData> _data;
    std::vector<SkillData> _skillData;
    std::optional<std::vector<EventSchedule>> _schedules;
    std::optional<LevelInfoData> _location;
    Handle<GameParam> _level;
    Handle<GameParam> _corpses;
};

} // namespace qa
