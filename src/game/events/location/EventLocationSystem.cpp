/*
 * Decides where the player stands with a timed event town and pays for progress in it. While
 * waiting, Tick searches the balance rows; a running row goes through CreatConfig, which opens a
 * fresh progress record, and UpdateState derives the state from that record, the end date and the
 * current location. UpdateCorpses raises the stored count and pays immediate steps, while
 * CollectRewards pays the steps kept for the end and wipes the event, so that waiting starts
 * again. An event needs both _currentConfig and _data: with either gone, UpdateState falls back to
 * Wait.
 */
#include "game/events/location/EventLocationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Log.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/location/EventLocationRewardWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "platform/WallClock.h"

namespace qa {

// All three dates must parse, since later comparisons use them without a check; one bad date drops
// the whole row.
std::optional<EventSchedule> EventSchedule::From(const LongTimeEventConfig& config) {
    const std::optional<DateTime> show = DateTime::Parse(config.StartShowButtonDateString);
    const std::optional<DateTime> start = DateTime::Parse(config.StartDateString);
    const std::optional<DateTime> end = DateTime::Parse(config.EndDateString);
    if (!show || !start || !end) {
        return std::nullopt;
    }
    return EventSchedule{config, *show, *start, *end};
}

void EventLocationSystem::Init() {
    Resolve<TimelineSystem>().RegisterEvent(
        TimelineSystem::EventType::OpenEventWindow,
        [this] {
            // The state is tested when the timeline fires, not at registration, so an event that
            // has ended or been entered by then opens no window.
            if (State() == EventLocationState::CanMoveToEvent) {
                Resolve<WindowsSystem>().OpenWindow<EventLocationRewardWindow>();
            }
        },
        TutorialWait::WhileRunning);
    // UpdateCorpses needs both _level and _corpses, so a call made before they are set here leaves
    // the progress as it is.
    _level = _params->GetParam<GameSystem>(GameParamType::Level);
    _level->UpdatedEvent += {this, &EventLocationSystem::UpdateLevel};
    _location = _save->GetCurrentLocation();
    _corpses = _params->GetParam<GameSystem>(GameParamType::Corpses);
    _corpses->UpdatedEvent += {this, &EventLocationSystem::UpdateCorpses};
    // A new player has no save to load, and would otherwise stay in no state, waiting for none.
    UpdateState();
}

DateTime EventLocationSystem::CurrentData() const {
    // With AddDay at 6 the clock runs 6 * 4 = 24 hours ahead; at 0 it is not shifted.
    return _clock->Now().AddHours(AddDay * HoursPerAddDay);
}

const std::vector<EventSchedule>& EventLocationSystem::Schedules() {
    if (!_schedules) {
        // Parsed on the first call and then kept: rows changed in the balance later are not picked
        // up, and references into the list stay valid between calls.
        _schedules.emplace();
        for (const LongTimeEventConfig& row : _balance->DefaultBalance().LongTimeEventConfigs) {
            if (std::optional<EventSchedule> schedule = EventSchedule::From(row)) {
                _schedules->push_back(std::move(*schedule));
            }
        }
    }
    return *_schedules;
}

void EventLocationSystem::Tick(float /*deltaTime*/) {
    // Raised before the state is looked at, so listeners also hear the tick in which an event
    // ends.
    OnChangeTimer();
    switch (_state) {
        case EventLocationState::Wait:
            TickWait();
            break;
        case EventLocationState::CanMoveToEvent:
        case EventLocationState::CanMoveToBack:
            // The same strict comparison as in UpdateState, so when it holds, UpdateState sees the
            // event as ended too and leaves both CanMove states.
            if (_currentConfig && _currentConfig->EndDate < CurrentData()) {
                Log::Info("EventLocationSystem Закончилась ивентовая локация");
                UpdateState();
            }
            break;
        default:
            break;
    }
}

void EventLocationSystem::TickWait() {
    // CollectRewards sets the second flag once the tutorial event is collected; until then no
    // balance row is started or announced.
    if (!_flags->Has(GameFlag::EventLocationOpened) || !_flags->Has(GameFlag::EventLocationTutorialEnd)) {
        return;
    }
    const DateTime now = CurrentData();
    const std::vector<EventSchedule>& schedules = Schedules();
    // The start counts as inside and the end as outside, and the first match in balance order
    // wins. For a row from 10:00 to 12:00, 10:00 sharp is running and 12:00 sharp is not.
    const auto running = std::ranges::find_if(
        schedules, [&](const EventSchedule& row) { return row.StartDate <= now && row.EndDate > now; });
    if (running != schedules.end()) {
        CreatConfig(*running);
        return;
    }
    // The announced event has begun, or has been and gone: the next one may be announced.
    if (_currentWaitConfig && _currentWaitConfig->StartDate <= now) {
        _currentWaitConfig.reset();
    }
    // Searched only while no announcement is held, so a row already shown stays until its start
    // has passed. If none is found, the search and its OnChangeState repeat on the next waiting
    // tick, so listeners must bear calls that bring no change.
    if (!_currentWaitConfig) {
        const auto next = std::ranges::find_if(
            schedules, [&](const EventSchedule& row) { return row.StartShowButtonDate <= now && row.StartDate > now; });
        if (next != schedules.end()) {
            _currentWaitConfig = *next;
        }
        _state = EventLocationState::Wait;
        OnChangeState();
    }
}

void EventLocationSystem::CreatConfig(const EventSchedule& config) {
    _currentConfig = config;
    // Compared with the old record before it is replaced below, so setting up the same event again
    // does not report a second start.
    if (!_data || _data->EventId != config.Config.EventId) {
        _events->TriggerEvent(AppEventType::Analytics, GameEvents::LTEStarted, {config.Config.EventId, PlayTime()});
    }
    // The fields not named here go back to their defaults, so progress begins anew. The dates are
    // kept as text because LoadFromData rebuilds the tutorial event from them.
    _data = EventLocationProgressData{.EventId = config.Config.EventId,
                                      .TutorialStartDateString = config.Config.StartDateString,
                                      .TutorialEndDateString = config.Config.EndDateString};
    UpdateState();
    OnChangeData();
}

std::optional<EventSchedule> EventLocationSystem::TutorialConfig(const std::string& start,
                                                                 const std::string& end) const {
    const std::vector<LongTimeEventConfig>& rows = _balance->DefaultBalance().LongTimeEventConfigs;
    if (rows.empty()) {
        return std::nullopt;
    }
    // This row exists in no balance table: only its region, ladder and show date are borrowed from
    // the first row, which is why an empty table gives none.
    LongTimeEventConfig config;
    config.EventId = TutorialEventId;
    config.RegionId = rows.front().RegionId;
    config.RewardGroupId = rows.front().RewardGroupId;
    config.StartShowButtonDateString = rows.front().StartShowButtonDateString;
    config.StartDateString = start;
    config.EndDateString = end;
    const std::optional<DateTime> startDate = DateTime::Parse(start);
    const std::optional<DateTime> endDate = DateTime::Parse(end);
    if (!startDate || !endDate) {
        return std::nullopt;
    }
    // The show date of the first row is only copied along; the event is shown from its start.
    return EventSchedule{config, DateTime::Parse(config.StartShowButtonDateString).value_or(*startDate), *startDate,
                         *endDate};
}

void EventLocationSystem::StartTutorialEvent() {
    const DateTime now = CurrentData();
    // The dates go through text even here, so the event is built by the same parse that restores
    // it from a save.
    const std::optional<EventSchedule> config =
        TutorialConfig(now.ToString(), now.AddDays(TutorialEventDays).ToString());
    if (!config) {
        Log::Error("EventLocationSystem: the balance has no event row for the first event");
        return;
    }
    CreatConfig(*config);
}

// Recomputes the state from scratch and raises OnChangeState even if the outcome is the same. Say
// the event of region 7 ends while the player is in location 7: ended and not away gives
// MustMoveBack. Once the player is elsewhere, the next call gives MustCollectReward.
void EventLocationSystem::UpdateState() {
    if (!_flags->Has(GameFlag::EventLocationOpened) || !_data || !_currentConfig) {
        _state = EventLocationState::Wait;
    } else {
        const bool ended = _currentConfig->EndDate < CurrentData();
        const bool away = _currentConfig->Config.RegionId != _save->GetCurrentLocation().Id;
        if (ended) {
            _state = away ? EventLocationState::MustCollectReward : EventLocationState::MustMoveBack;
        } else {
            _state = away ? EventLocationState::CanMoveToEvent : EventLocationState::CanMoveToBack;
        }
    }
    OnChangeState();
}

void EventLocationSystem::SetState(EventLocationState state) {
    _state = state;
    OnChangeState();
}

void EventLocationSystem::UpdateLevel() {
    if (!_balance->DefaultBalance().IsEventEnabled) {
        return;
    }
    // Refreshed before ResetBoost, which reads this cached location to decide whether the skills
    // act here.
    _location = _save->GetCurrentLocation();
    ResetBoost();
    UpdateState();
}

// Brings the skill boosts in line with the stored levels: matching boosts are reset, then run once
// per level, so a skill at level 3 gets three runs. The reset comes first so that repeated calls
// do not add to earlier runs.
void EventLocationSystem::ResetBoost() {
    for (const EventSkillsConfig& skill : _balance->DefaultBalance().EventSkillsConfigs) {
        for (Boost& boost : _boosts->Boosts()) {
            if (boost.Config().Id == skill.BoostId) {
                boost.Reset();
            }
        }
        if (!_location) {
            _location = _save->GetCurrentLocation();
        }
        // Outside an event location the reset above still stands, so the skills' boosts are not
        // run again there.
        if (_location->Type != LevelType::LongTimeEvent) {
            continue;
        }
        const auto data = std::ranges::find(_skillData, skill.SkillId, &SkillData::SkillId);
        for (int level = 0; data != _skillData.end() && level < data->Level; ++level) {
            _boosts->RunIdBoost(skill.BoostId);
        }
    }
}

// The pointers lead into the balance rows, so they hold only while those rows are neither reloaded
// nor moved.
std::vector<const EventLocationProgressConfig*> EventLocationSystem::Ladder(int rewardGroupId) const {
    std::vector<const EventLocationProgressConfig*> ladder;
    for (const EventLocationProgressConfig& step : _balance->DefaultBalance().EventLocationProgressConfig) {
        if (step.RewardGroupId == rewardGroupId) {
            ladder.push_back(&step);
        }
    }
    return ladder;
}

void EventLocationSystem::UpdateCorpses() {
    // The level value is compared with the region's id, so corpses buried in another town do not
    // count towards the event.
    if (!_currentConfig || !_data || !_level || !_corpses ||
        static_cast<int>(_level->Value()) != _currentConfig->Config.RegionId ||
        _currentConfig->EndDate < CurrentData()) {
        return;
    }
    const std::vector<const EventLocationProgressConfig*> ladder = Ladder(_currentConfig->Config.RewardGroupId);
    // Moving in zeroes the counter until the location's own file restores it: progress never goes back in one event.
    const int count = std::max(_data->CountCorpse, static_cast<int>(std::trunc(_corpses->Value())));
    // Compares with the count from before this call, so a threshold is reported when it is
    // crossed. Going from 8 to 12 reports a step at 10; on the next call 12 < 10 fails. The new
    // count must therefore be stored after this loop.
    for (const EventLocationProgressConfig* step : ladder) {
        if (count >= step->RewardCorpse && _data->CountCorpse < step->RewardCorpse) {
            _events->TriggerEvent(AppEventType::Analytics, GameEvents::LTEProgress,
                                  {step->RewardId + 1, static_cast<int>(ladder.size()), PlayTime()});
        }
    }
    _data->CountCorpse = count;
    for (const EventLocationProgressConfig* step : ladder) {
        if (count < step->RewardCorpse || step->EventRewardTime != EventRewardTime::Immediately ||
            std::ranges::find(_data->CollectedReward, step->RewardId) != _data->CollectedReward.end()) {
            continue;
        }
        // Recorded before the payment, so a nested call set off by it would find the step
        // collected and not pay twice. A step without a reward is recorded too.
        _data->CollectedReward.push_back(step->RewardId);
        const Reward* reward = GetReward(*step);
        if (reward == nullptr) {
            continue;
        }
        // Compares addresses, not contents: GetReward points into the step itself, so equal first
        // and second rewards are still told apart.
        if (step->FirstReward && reward == &*step->FirstReward) {
            _data->CollectedFirstReward.push_back(step->RewardId);
        }
        _game->ClaimReward(reward->Type, reward->Amount, GetCurrencyPlace::EventLocation, reward->Id, true);
    }
    OnChangeData();
}

// While waiting, the announced event's region is used, otherwise the current event's; 1 stands in
// when that event is missing.
int EventLocationSystem::CurrentRegion() const {
    const std::optional<EventSchedule>& config =
        _state == EventLocationState::Wait ? _currentWaitConfig : _currentConfig;
    return config ? config->Config.RegionId : 1;
}

const Reward* EventLocationSystem::GetReward(const EventLocationProgressConfig& step) const {
    if (!step.FirstReward) {
        return step.SecondReward ? &*step.SecondReward : nullptr;
    }
    // Asked before the ownership check: a first reward paid in this event may count as collected
    // by now, and the step would otherwise switch to its second reward after paying the first.
    if (_data && std::ranges::find(_data->CollectedFirstReward, step.RewardId) != _data->CollectedFirstReward.end()) {
        return &*step.FirstReward;
    }
    if (step.SecondReward && _game->IsCollectedReward(*step.FirstReward, CurrentRegion())) {
        return &*step.SecondReward;
    }
    return &*step.FirstReward;
}

void EventLocationSystem::LoadFromData(const EventLocationProgressData& data, const std::vector<SkillData>& skillData) {
    _data = data;
    _skillData = skillData;
    // Cleared first, so a record that matches no event ends in Wait instead of keeping an earlier
    // event.
    _currentConfig.reset();
    if (data.EventId == TutorialEventId) {
        _currentConfig = TutorialConfig(data.TutorialStartDateString, data.TutorialEndDateString);
    } else {
        const std::vector<EventSchedule>& schedules = Schedules();
        // Exactly one row must carry the id: with duplicates there is no telling which one the
        // record belongs to, so no event is resumed.
        if (std::ranges::count(schedules, data.EventId, [](const EventSchedule& row) { return row.Config.EventId; }) ==
            1) {
            _currentConfig = *std::ranges::find(schedules, data.EventId,
                                                [](const EventSchedule& row) { return row.Config.EventId; });
        }
    }
    UpdateState();
    UpdateCorpses();
}

void EventLocationSystem::CollectRewards() {
    if (!_currentConfig || !_data) {
        return;
    }
    if (_currentConfig->Config.EventId == TutorialEventId) {
        _flags->Set(GameFlag::EventLocationTutorialEnd);
    }
    // Ends as one more than the RewardId of the last reached Finish step in ladder order: reaching
    // ids 3 and 4 gives 5. With none reached, 1 is reported.
    int lastPaid = 0;
    for (const EventLocationProgressConfig* step : Ladder(_currentConfig->Config.RewardGroupId)) {
        if (_data->CountCorpse < step->RewardCorpse || step->EventRewardTime != EventRewardTime::Finish) {
            continue;
        }
        if (const Reward* reward = GetReward(*step)) {
            _game->ClaimReward(reward->Type, reward->Amount, GetCurrencyPlace::EventLocation, reward->Id, true);
        }
        lastPaid = step->RewardId + 1;
    }
    _events->TriggerEvent(AppEventType::Analytics, GameEvents::LTEFinished, {std::max(lastPaid, 1), PlayTime()});
    // Comes last, because the loop above needs the count and the config that this erases.
    ClearData();
}

void EventLocationSystem::ClearData() {
    // The region comes from the config, so the location's save is deleted before the config is
    // reset.
    if (_currentConfig) {
        _save->DeleteEventLevelData(_currentConfig->Config.RegionId);
    }
    _data.reset();
    _currentConfig.reset();
    _skillData.clear();
    _params->GetParam<GameSystem>(GameParamType::EventSkillTokens)->SetValue(0);
    _params->GetParam<GameSystem>(GameParamType::CorpsesValue)->SetValue(1);
    // By now the record, config and skills are gone, but State() keeps its old value until
    // UpdateState below.
    OnDataCleared();
    _flags->Remove(GameFlag::OpenWelcomeOfferEventLocation);
    UpdateState();
}

void EventLocationSystem::ClickMoveToEventLocation() {
    if (_currentConfig) {
        _loading->LoadNextLevel({_currentConfig->Config.RegionId, LevelType::LongTimeEvent});
    }
}

// Leads to the first saved location of type Main, or to FirstLocation when there is none.
void EventLocationSystem::ClickMoveToBackLocation() {
    const std::vector<LevelInfoData>& locations = _save->GetCurrentLocations();
    const auto main = std::ranges::find(locations, LevelType::Main, &LevelInfoData::Type);
    _loading->LoadNextLevel({main != locations.end() ? main->Id : FirstLocation.Id, LevelType::Main});
}

double EventLocationSystem::PlayTime() const {
    return _timeline->PlayTime();
}

int EventLocationSystem::SkillLevel(int skillId) const {
    const auto found = std::ranges::find(_skillData, skillId, &SkillData::SkillId);
    return found != _skillData.end() ? found->Level : 0;
}

// Price1 at level 0, plus Price2 for each level held, with the fraction dropped: 10 and 2.5 at
// level 3 make 17.5, so 17.
int EventLocationSystem::SkillPrice(const EventSkillsConfig& row, int level) {
    return static_cast<int>(std::trunc(static_cast<float>(row.Price1) + row.Price2 * static_cast<float>(level)));
}

bool EventLocationSystem::CanRaiseSkill(const EventSkillsConfig& row, int level, float tokens) {
    // The highest level that can be bought is MaxLevel - 1: with MaxLevel 5, level 3 may rise to
    // 4, but level 4 may not rise.
    return level + 1 < row.MaxLevel && tokens >= static_cast<float>(SkillPrice(row, level));
}

bool EventLocationSystem::BuySkill(const EventSkillsConfig& row, const Delegate<>& redraw) {
    GameParam& tokens = *_params->GetParam<GameSystem>(GameParamType::EventSkillTokens);
    // Read once, so the check and the price use the same level, and the tokens cannot drop below
    // zero.
    const int level = SkillLevel(row.SkillId);
    if (!CanRaiseSkill(row, level, tokens.Value())) {
        return false;
    }
    // A save asked for in between waits for the level, so that no file holds the tokens spent without it.
    const SaveBatch batch(*_save);
    tokens.SetValue(tokens.Value() - static_cast<float>(SkillPrice(row, level)));
    RaiseSkill(row, redraw);
    return true;
}

// Checks neither the price nor the top level; BuySkill does both before calling it.
void EventLocationSystem::RaiseSkill(const EventSkillsConfig& row, const Delegate<>& redraw) {
    auto found = std::ranges::find(_skillData, row.SkillId, &SkillData::SkillId);
    if (found == _skillData.end()) {
        _skillData.push_back({row.SkillId, 0});
        // push_back may move the vector's storage, so the iterator is taken anew.
        found = std::prev(_skillData.end());
    }
    ++found->Level;
    // Follows the increment because it replays the stored levels; the redraw and the listeners
    // come after it and see the new level.
    ResetBoost();
    redraw();
    OnChangeSkills();
}

} // namespace qa
