/*
 * Carries the state shared by all locations of one kind between the running game and a GameData
 * record. CollectData overwrites each field from the system that owns it, with the Collect helpers
 * building records where live objects have to be walked one by one. Load goes the other way and
 * wraps each restore in a step, so one that throws a standard exception is reported and the rest
 * still run. The upgrade flag reaches just the parameters and the cards, whose gifts go on top of
 * what was restored.
 */
#include "game/save/GameData.h"

#include <algorithm>
#include <array>

#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/CustomEventSystem.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/core/values/SavedValues.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/wheel/WheelOfFortuneSystem.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/save/LoadSteps.h"

namespace qa {

namespace {

/// What the upgrade of a save without a version adds.
constexpr std::array<GameParamsData, 8> UpgradeGifts{{{GameParamType::Tokens, 500},
                                                      {GameParamType::Workers, 2},
                                                      {GameParamType::Researchers, 2},
                                                      {GameParamType::AdTickets, 10},
                                                      {GameParamType::CorpsesValue, 1500},
                                                      {GameParamType::MaxWorkers, 2},
                                                      {GameParamType::MaxResearchers, 2},
                                                      {GameParamType::Corpses, 1500}}};

/// The cards that the upgrade adds ten of each.
constexpr std::array UpgradeCards{2, 3, 4, 5, 6, 7};
// Given for each id above, so one upgrade hands out 6 x 10 = 60 cards.
constexpr int UpgradeCardAmount = 10;

// A copy of Soft or Hard here would be restored by LoadParams as well, and would compete with the
// values that LevelData and MainData keep for themselves.
std::vector<GameParamsData> CollectParams() {
    std::vector<GameParamsData> params;
    for (const GameParam* param : Resolve<GameParamFactory>().GetSavedParams<GameSystem>()) {
        // Soft currency is the location's and hard currency the player's.
        if (param->Type() != GameParamType::Soft && param->Type() != GameParamType::Hard) {
            params.push_back(param->Data());
        }
    }
    return params;
}

// Takes the timers filed under GameSystem. Those filed under CorpseFactory go into the level
// record instead.
std::vector<GameProgressData> CollectProgresses() {
    std::vector<GameProgressData> timers;
    for (const GameProgress* timer : Resolve<GameProgressFactory>().GetSavedParams<GameSystem>()) {
        timers.push_back(timer->GetData());
    }
    return timers;
}

// The record is filled by position. Id, Amount and Level are all int, so swapping two of them
// would still compile and would mix up the saved numbers.
std::vector<CardData> CollectCards() {
    std::vector<CardData> cards;
    for (const CardUI* card : Resolve<CardsFactory>().All()) {
        cards.push_back({card->Id(), card->Amount(), card->Level(), card->Assigned()});
    }
    return cards;
}

// Stores the duration that is left, not a moment at which the boost ends, so the value does not
// depend on the clock at load.
std::vector<BoostData> CollectBoosts() {
    std::vector<BoostData> boosts;
    for (const Boost& boost : Resolve<BoostSystem>().Boosts()) {
        boosts.push_back({boost.Config().Id, boost.State(), boost.LeftDuration(), boost.Counter()});
    }
    return boosts;
}

/// A quest keeps its count, and the goal that the income gave it when it was built.
std::vector<TaskData> CollectQuests(const TaskSystem::TaskList& quests) {
    std::vector<TaskData> records;
    for (const Owned<GameTask>& quest : quests) {
        TaskData record = quest->GetData();
        // Income may have changed by the next load. A quest built with a goal of 5000 keeps 5000
        // through the override, while other types keep the override that GetData gave them.
        if (quest->Type() == GameEvents::CurrencySpend) {
            record.OverrideNeedCount = quest->NeedCount();
        }
        records.push_back(record);
    }
    return records;
}

/// A condition is kept as reached or not.
std::vector<TaskData> CollectConditions(const TaskSystem::TaskList& conditions) {
    std::vector<TaskData> records;
    for (const Owned<GameTask>& condition : conditions) {
        // Either test is enough, so a condition that is completed but not yet finished is saved as
        // Finished. Its counts stay at 0.
        records.push_back({.Id = condition->ID(), .Finished = condition->IsCompleted() || condition->IsFinished()});
    }
    return records;
}

// The gifts come after the restore so that they add to the saved amounts: 300 Tokens become 800.
// They do not depend on the records, so a parameter absent from the save gets its gift too.
void LoadParams(const std::vector<GameParamsData>& params, bool upgrade) {
    std::ranges::for_each(params, RestoreValue);
    if (upgrade) {
        for (const GameParamsData& gift : UpgradeGifts) {
            AddToValue(gift.Type, gift.Value);
        }
    }
}

void LoadCardsData(const std::vector<CardData>& cards, bool upgrade) {
    auto& factory = Resolve<CardsFactory>();
    for (const CardData& data : cards) {
        // A record whose id the factory does not know is skipped, and the cards after it are still
        // restored.
        if (CardUI* card = factory.GetCard(data.Id)) {
            card->SetCardParams(data.Amount, data.Level, data.Assigned);
        }
    }
    if (upgrade) {
        for (const int id : UpgradeCards) {
            factory.AddCard(id, UpgradeCardAmount);
        }
    }
}

void LoadBoostsData(const std::vector<BoostData>& boosts) {
    for (const BoostData& data : boosts) {
        // As with cards, a boost that the game no longer has is passed over, and a boost without a
        // record keeps its present state.
        if (Boost* boost = Resolve<BoostSystem>().GetBoostById(data.Id)) {
            boost->SetParams(data.State, data.LeftDuration, data.Counter);
        }
    }
}

} // namespace

void GameData::CollectData() {
    WheelOfFortune = Resolve<WheelOfFortuneSystem>().Data();
    Params = CollectParams();
    Progresses = CollectProgresses();
    TimeOffers = Resolve<TimeOffersFactory>().Data();
    Cards = CollectCards();
    DailyQuests = CollectQuests(Resolve<TaskSystem>().DailyQuests());
    TutorialConditions = CollectConditions(Resolve<TaskSystem>().TutorialConditions());
    TimerOffersConditions = CollectConditions(Resolve<TaskSystem>().TimerOfferConditions());
    Boosts = CollectBoosts();
    Improvements = Resolve<ImprovementsSystem>().GetData();
    TimelineEvents = Resolve<TimelineSystem>().Data();
    CustomEvents = Resolve<CustomEventSystem>().Data();
}

// The lambdas capture by reference, which holds because LoadSteps calls each one before it
// returns. The names are what the reports show.
void GameData::Load(const LoadSteps& step, bool upgrade) const {
    step("LoadParams", [&] { LoadParams(Params, upgrade); });
    step("LoadDataFortune", [&] { LoadDataFortune(); });
    step("LoadProgresses", [&] { RestoreTimers(Progresses); });
    step("LoadCardsData", [&] { LoadCardsData(Cards, upgrade); });
    step("LoadDailyQuests", [&] { Resolve<TaskSystem>().LoadDailyQuests(DailyQuests); });
    step("LoadTutorialConditions", [&] { Resolve<TaskSystem>().LoadTutorialConditions(TutorialConditions); });
    step("LoadTimeOffersConditions", [&] { Resolve<TaskSystem>().LoadTimerOfferQuests(TimerOffersConditions); });
    step("LoadTimeOffers", [&] { Resolve<TimeOffersFactory>().LoadData(TimeOffers); });
    step("LoadBoostsData", [&] { LoadBoostsData(Boosts); });
    step("LoadImprovementsData", [&] { Resolve<ImprovementsSystem>().LoadFromData(Improvements); });
    step("LoadTimelineEvents", [&] { Resolve<TimelineSystem>().LoadData(TimelineEvents); });
    step("LoadCustomEvents", [&] { Resolve<CustomEventSystem>().LoadFromData(CustomEvents); });
}

// A record that was never filled hands over zero counts and no big reward. Called directly,
// outside Load, it has no step around it, so an exception reaches the caller.
void GameData::LoadDataFortune() const {
    Resolve<WheelOfFortuneSystem>().LoadData(WheelOfFortune);
}

} // namespace qa
