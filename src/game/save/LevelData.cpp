/*
 * Carries the state of a single location between the running game and a LevelData record.
 * CollectData asks each factory or system for its records, and Load hands them back in a fixed
 * order, one guarded step after another. Rooms and room items are looked up among the live ones,
 * and a record without a match is skipped. The mark for a used free speed-up travels in the room
 * or item record and is put on the building timer once the work has been restored.
 */
#include "game/save/LevelData.h"

#include "game/characters/CharactersFactory.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/SavedValues.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/tasks/EventLocationTaskSystem.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/save/LoadSteps.h"
#include "game/save/SaveSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

// Joins two sources: the parking timer, which belongs to GameSystem but is saved per location, and
// the timers filed under CorpseFactory. The parking timer is left out when there is none.
std::vector<GameProgressData> CollectTimers() {
    const GameProgressFactory& timers = Resolve<GameProgressFactory>();
    std::vector<GameProgressData> records;
    if (const GameProgress* parking = timers.GetProgressGameSystem(GameParamType::ParkingClickableCash)) {
        records.push_back(parking->GetData());
    }
    for (const GameProgress* timer : timers.GetSavedParams<CorpseFactory>()) {
        records.push_back(timer->GetData());
    }
    return records;
}

// Only a building that is saved with its work carries the mark back.
bool HadFreeSpeedUp(const GameProgress* timer, int savedSeconds) {
    // The null test has to come before the read through the pointer. With 0 saved seconds the
    // result is false whatever the timer says, since such a record loads without building work.
    return timer != nullptr && savedSeconds > 0 && timer->ShowAdsWithNoAds;
}

// Sets the mark but never clears it. Call it after SetRoomParams, with the timer fetched at that
// point, so that the mark lands on the restored work.
void KeepFreeSpeedUp(GameProgress* timer, bool hadFreeSpeedUp) {
    if (timer != nullptr && hadFreeSpeedUp) {
        timer->ShowAdsWithNoAds = true;
    }
}

std::vector<RoomData> CollectRooms() {
    std::vector<RoomData> records;
    for (const RoomView* room : Resolve<RoomsFactory>().GetRooms()) {
        records.push_back({room->Type(), room->Unlocked(), room->Level(), room->GetBuildingProgressValue(),
                           HadFreeSpeedUp(room->BuildingTimer(), room->GetBuildingProgressValue())});
    }
    return records;
}

// An item is identified by its room type and its id together, and RestoreRoomItems needs both to
// find it again.
std::vector<RoomItemData> CollectRoomItems() {
    std::vector<RoomItemData> records;
    for (const RoomItemView* item : Resolve<RoomsFactory>().GetRoomItems()) {
        records.push_back({item->RoomType(), item->Id(), item->Level(), item->GetBuildingProgressValue(), item->IsNew(),
                           HadFreeSpeedUp(item->BuildingTimer(), item->GetBuildingProgressValue())});
    }
    return records;
}

void RestoreLevelTimers(const std::vector<GameProgressData>& records) {
    RestoreTimers(records);
    // The second pass looks up each record by type among the timers of CorpseFactory. A record
    // without one there, such as a type only GameSystem has, is left as the first pass handled it.
    for (const GameProgressData& record : records) {
        if (GameProgress* timer = Resolve<GameProgressFactory>().GetProgress<CorpseFactory>(record.Type)) {
            timer->LoadFromData(record);
        }
    }
}

// Serves corpses and orders alike: the record type selects the LoadFromData overload. Records go
// in one at a time, in saved order.
template <class Record>
void RestoreInCorpseStore(const std::vector<Record>& records) {
    for (const Record& record : records) {
        Resolve<CorpseFactory>().LoadFromData(record);
    }
}

void RestoreRooms(const std::vector<RoomData>& records) {
    for (const RoomData& record : records) {
        if (RoomView* room = Resolve<RoomsFactory>().GetRoom(record.Type)) {
            room->SetRoomParams(record);
            KeepFreeSpeedUp(room->BuildingTimer(), record.ShowAdsWithNoAds);
        }
    }
}

void RestoreRoomItems(const std::vector<RoomItemData>& records) {
    for (const RoomItemData& record : records) {
        if (RoomItemView* item = Resolve<RoomsFactory>().GetRoomItem(record.Type, record.Id)) {
            item->SetRoomParams(record.Level, record.BuildingTimerValue, record.IsNew);
            KeepFreeSpeedUp(item->BuildingTimer(), record.ShowAdsWithNoAds);
        }
    }
    // Called once after the last item, and also for an empty list, so the income is updated from
    // the complete set of levels instead of once per item.
    Resolve<GameSystem>().OnUpdateIncome();
}

} // namespace

void LevelData::CollectData() {
    Soft = CollectValue(GameParamType::Soft);
    TimeStr = Resolve<SaveSystem>().SaveTime().ToString();
    const auto& chain = Resolve<TaskSystem>();
    // The current task is started again at load, which counts it once more; with none, as in the event's town, there is
    // nothing to count again.
    LastTaskId = chain.Tasks().empty() ? chain.LastTaskId() : chain.LastTaskId() - 1;
    // The tasks are appended, so a record that is filled a second time would otherwise hold the
    // old ones too. The other lists are replaced whole.
    Tasks.clear();
    for (const Owned<GameTask>& task : chain.Tasks()) {
        Tasks.push_back(task->GetData());
    }
    EventLocationTasks = Resolve<EventLocationTaskSystem>().GetData();
    Progresses = CollectTimers();
    Rooms = CollectRooms();
    RoomItems = CollectRoomItems();
    Characters = Resolve<CharactersFactory>().GetData();
    MapEvents = Resolve<LevelEventsFactory>().GetData();
    const CorpseFactory& corpses = Resolve<CorpseFactory>();
    Corpses = corpses.GetCorpsesData();
    CemeteryProgresses = corpses.GetCemeteryData();
    CorpseOrders = corpses.GetOrdersData();
    const TutorialSystem& tutorial = Resolve<TutorialSystem>();
    TutorialQueue = tutorial.GetData();
    TutorialResume = tutorial.GetResumeData();
    OfflineEarnings = Resolve<CalculationComponent>().UnpaidEarnings();
}

void LevelData::Load(const LoadSteps& step) const {
    step("LoadValues", [&] { RestoreValue(Soft); });
    step("LoadProgresses", [&] { RestoreLevelTimers(Progresses); });
    step("LoadRoomsData", [&] { RestoreRooms(Rooms); });
    step("LoadRoomItemsData", [&] { RestoreRoomItems(RoomItems); });
    step("LoadCharactersData", [&] { Resolve<CharactersFactory>().LoadFromData(Characters); });
    step("LoadTasksData", [&] { Resolve<TaskSystem>().LoadFromSave(LastTaskId, Tasks); });
    step("LoadEventLocationTasksData", [&] { Resolve<EventLocationTaskSystem>().LoadFromSave(EventLocationTasks); });
    step("LoadMapEventsData", [&] { Resolve<LevelEventsFactory>().LoadFromData(MapEvents); });
    // Both calls share a step: an exception from the cemetery timers also skips the corpses, and
    // one report covers the two.
    step("LoadCorpsesData", [&] {
        Resolve<CorpseFactory>().LoadFromData(CemeteryProgresses);
        RestoreInCorpseStore(Corpses);
    });
    // A step of its own, so the orders are still restored when the corpses fail.
    step("LoadCorpseOrdersData", [&] { RestoreInCorpseStore(CorpseOrders); });
    step("LoadTutorialData", [&] { Resolve<TutorialSystem>().LoadFromData(TutorialQueue, TutorialResume); });
    step("LoadOfflineEarnings", [&] { Resolve<CalculationComponent>().SetUnpaidEarnings(OfflineEarnings); });
}

} // namespace qa
