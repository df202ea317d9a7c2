/*
 * Carries the player's state that belongs to no single location between the running game and a
 * MainData record. CollectData replaces most fields from their systems but updates the current and
 * visited levels in place, so these build up from save to save. Load restores through guarded
 * steps and also tidies those two lists, which is why it changes the record. For a save that needs
 * the upgrade, the steps for values, flags and collection add their gifts after restoring what was
 * saved.
 */
#include "game/save/MainData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/core/values/SavedValues.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/GameSettings.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/save/LoadSteps.h"
#include "game/save/SaveJournal.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/world/LevelView.h"
#include "platform/WallClock.h"

namespace qa {

namespace {

// What the upgrade of a save without a version gives.
constexpr float UpgradeHard = 500;
constexpr std::array UpgradeFlags{
    GameFlag::TutorialFinished,     GameFlag::CharactersOpened,   GameFlag::OrdersRoomBought,
    GameFlag::FirstHardReceived,    GameFlag::ResearchesOpened,   GameFlag::CremationOpened,
    GameFlag::CryogenicOpened,      GameFlag::DailyQuestOpened,   GameFlag::VisitorBusOpened,
    GameFlag::ClickableTrashOpened, GameFlag::ServiceRoomsOpened, GameFlag::OfflineCorpsesOpened,
    GameFlag::LocationsOpened,      GameFlag::UIOpened,           GameFlag::AdOffersOpened,
    GameFlag::StartOffersOpened,    GameFlag::IsOpenFirstHard};

// Compares id and type together, so the same id under another type is a separate entry. The first
// occurrence keeps its place.
void AddOnce(std::vector<LevelInfoData>& levels, LevelInfoData level) {
    if (std::ranges::find(levels, level) == levels.end()) {
        levels.push_back(level);
    }
}

/// The game always starts in a main location: the one the player was last in.
void LoadCurrentLevel(MainData& data) {
    const LevelInfoData* stored = FindBy(data.CurrentLevels, &LevelInfoData::Type, LevelType::Main);
    // A main entry with id 3 is used as it is; an id of 100 or more, or no main entry at all,
    // leads to location 1. The result is a copy because AddCurrentLevel erases the entry that
    // `stored` points to.
    const LevelInfoData level = stored != nullptr && stored->Id < FirstEventLocationId ? *stored : FirstLocation;
    data.AddCurrentLevel(level);
    RestoreValue({GameParamType::Level, static_cast<float>(level.Id)});
}

void LoadValues(const MainData& data) {
    std::ranges::for_each(data.Values, RestoreValue);
    if (data.NeedsUpgrade()) {
        // Added after the restore, so a saved balance of 200 becomes 700.
        AddToValue(GameParamType::Hard, UpgradeHard);
    }
}

void LoadCollectionData(const MainData& data) {
    auto& collections = Resolve<CollectionFactory>();
    collections.LoadFromData(data.Collection);
    if (data.NeedsUpgrade()) {
        // An old player had the first three items of the first two locations.
        for (const int region : {1, 2}) {
            for (const int id : {1, 2, 3}) {
                // The id goes first and the region second, the reverse of the loops. Both are int,
                // so a swap would compile unnoticed. Six items are added in all.
                collections.LoadFromData(id, region);
            }
        }
    }
}

void LoadSettings(const GameSettingsData& data) {
    auto& settings = Resolve<GameSettings>();
    settings.SetMuteMusic(data.IsMuteMusic);
    settings.SetMuteSound(data.IsMuteSound);
    settings.SetDisablePushNotifications(data.IsDisablePushNotifications);
}

void LoadDailyRestartTime(const std::string& text, const LoadSteps& step) {
    // An empty text counts as the present moment. A text that cannot be parsed gives no value and
    // throws nothing, so the step alone would pass in silence; it is reported by hand and the
    // restart time is left alone.
    if (const std::optional<DateTime> time = text.empty() ? Resolve<WallClock>().Now() : DateTime::Parse(text)) {
        Resolve<GameSystem>().SetGameParams(*time);
    } else {
        step.Report("LoadDailyRestartTime", "The text is not a date");
    }
}

void LoadVisitedLevels(std::vector<LevelInfoData>& levels) {
    // Moves the old list out before refilling it, because appending to a vector while iterating
    // over it would invalidate the loop. Locations 1, 2, 1 of the same type come out as 1, 2.
    for (const LevelInfoData level : std::exchange(levels, {})) {
        AddOnce(levels, level);
    }
}

void LoadFlagsData(const MainData& data) {
    auto& flags = Resolve<GameFlags>();
    for (const GameFlag flag : data.Flags) {
        // No tutorial runs yet, so nothing would ever clear that flag, and the game would never save again.
        if (flag != GameFlag::TutorialRunning) {
            flags.Set(flag, flag != GameFlag::AdOffersOpened);
        }
    }
    // Tested after the saved flags are back, so an old save that brought flags of its own keeps
    // just those. One that held nothing but TutorialRunning counts as empty, since that flag was
    // left out above.
    if (data.NeedsUpgrade() && flags.GlobalFlags.empty()) {
        for (const GameFlag flag : UpgradeFlags) {
            flags.Set(flag);
        }
    }
    // The end of the opening lays the litter out now; a game saved past it before then had none.
    if (flags.Has(GameFlag::ServiceRoomsOpened) && !flags.Has(GameFlag::ClickableTrashOpened)) {
        flags.Set(GameFlag::ClickableTrashOpened);
    }
}

} // namespace

// Keeps at most one entry per type, with the newest at the end: main 2 and event 100, given main
// 3, become event 100 and main 3. The parameter is a copy, so an element of the list itself can be
// passed.
void MainData::AddCurrentLevel(LevelInfoData level) {
    std::erase_if(CurrentLevels, [&](const LevelInfoData& other) { return other.Type == level.Type; });
    CurrentLevels.push_back(level);
}

void MainData::CollectData() {
    const auto& timeline = Resolve<TimelineSystem>();
    const auto& settings = Resolve<GameSettings>();

    const auto& eventLocation = Resolve<EventLocationSystem>();
    // Without a running event location the pointer is null, and a default record replaces the data
    // of an earlier one.
    EventLocationData = eventLocation.Data() != nullptr ? *eventLocation.Data() : EventLocationProgressData{};
    SkillDatas = eventLocation.GetSkillData();
    // Stamps the record, so that the next load does not take it for a save without a version and
    // give the gifts again.
    SaveVersion = CurrentVersion;
    Playtime = timeline.PlayTime();
    Alltime = timeline.AllTime();
    DailyRestartTime = Resolve<GameSystem>().DailyRestartTime().ToString();
    Settings = {settings.MuteMusic(), settings.MuteSound(), settings.DisablePushNotifications()};
    Values = {CollectValue(GameParamType::Hard)};
    // With no level present, both lists keep what they held, and the last known location is saved
    // again.
    if (const LevelView* level = Resolve<LevelSystem>().CurrentLevel()) {
        AddCurrentLevel({level->Id(), level->Type()});
        AddOnce(VisitedLevels, CurrentLevel());
    }
    Flags = Resolve<GameFlags>().GlobalFlags;
    Offers.clear();
    for (const StoreOfferUses& uses : Resolve<OffersFactory>().SavedUses()) {
        // The last field is written as 0, and Load reads back just the id and the count.
        Offers.push_back({uses.Id, uses.Count, 0});
    }
    AnalyticEvents = Resolve<AnalyticsSystem>().SaveData();
    AvailableAd = Resolve<GameParamFactory>().GetData();
    Collection = Resolve<CollectionFactory>().GetData();
    Purchases = Resolve<SaveJournal>().Entries();
}

void MainData::Load(const LoadSteps& step) {
    step("LoadEventLocationData", [&] { Resolve<EventLocationSystem>().LoadFromData(EventLocationData, SkillDatas); });
    step("LoadCurrentLevel", [&] { LoadCurrentLevel(*this); });
    step("LoadValues", [&] { LoadValues(*this); });
    step("LoadSettings", [&] { LoadSettings(Settings); });
    step("LoadDailyRestartTime", [&] { LoadDailyRestartTime(DailyRestartTime, step); });
    step("LoadVisitedLevels", [&] { LoadVisitedLevels(VisitedLevels); });
    step("LoadFlagsData", [&] { LoadFlagsData(*this); });
    step("LoadOffersData", [&] {
        // Only the uses come back; the cooldowns are timers of their own.
        OffersFactory& offers = Resolve<OffersFactory>();
        for (const OffersData& offer : Offers) {
            offers.LoadUses(offer.Id, offer.Count);
        }
    });
    // Restores the two clocks in whose seconds the due times of the saved timeline entries are
    // given.
    step("LoadTimelineParams", [&] { Resolve<TimelineSystem>().LoadData(Playtime, Alltime); });
    step("LoadAnalytics", [&] { Resolve<AnalyticsSystem>().LoadFromData(AnalyticEvents); });
    step("LoadAdData", [&] { Resolve<GameParamFactory>().LoadFromData(AvailableAd); });
    step("LoadPurchases", [&] { Resolve<SaveJournal>().Load(Purchases); });
    step("LoadCollectionData", [&] { LoadCollectionData(*this); });
}

} // namespace qa
