#include "game/save/LevelData.h"

#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/save/LoadSteps.h"
#include "game/save/SavedValues.h"
#include "platform/WallClock.h"

namespace qa {

void LevelData::CollectData() {
    Soft = CollectValue(GameParamType::Soft);
    TimeStr = Resolve<WallClock>().Now().ToString();
    // PENDING: `LastTaskId` (`TaskSystem::LastTaskId` less 1) and `Tasks` from `TaskSystem::Tasks`;
    // `EventLocationTasks` from `EventLocationTaskSystem`. `OverrideNeedCount` is 0 in both.
    std::erase_if(Progresses,
                  [](const GameProgressData& data) { return data.Type != GameParamType::CorpseOrderTimer; });
    if (const GameProgress* parking =
            Resolve<GameProgressFactory>().GetProgressGameSystem(GameParamType::ParkingClickableCash)) {
        Progresses.insert(Progresses.begin(), parking->GetData());
    }
    // PENDING: clear `Progresses` above instead, and end it with `GetSavedParams<CorpseFactory>`.
    // PENDING: `Rooms` and `RoomItems` from `RoomsFactory`, with `SavedBuildingSeconds` for a building timer.
    // PENDING: `Characters`: the savable characters of the cemetery in `CharactersFactory`.
    // PENDING: `MapEvents` from `LevelEventsFactory::CorpsePoints` and `EventsQueue`, with `SavedBuildingSeconds` for
    // an active timer.
    // PENDING: `Corpses` (delivered, embalmed, then in graves), `CemeteryProgresses` (those with an owner) and
    // `CorpseOrders` (`InProgress` as `Preparing`) from `CorpseFactory`.
    // PENDING: `TutorialQueue` from `TutorialSystem`.
}

void LevelData::Load(const LoadSteps& step) const {
    step("LoadValues", [&] { RestoreValue(Soft); });
    // PENDING: in this step, also each of `Progresses` onto `GetProgress<CorpseFactory>` of its type, if there is one.
    step("LoadProgresses", [&] { RestoreTimers(Progresses); });
    // PENDING: step "LoadRoomsData": for each of `Rooms`, `RoomView::SetRoomParams` on `RoomsFactory::GetRoom`.
    // PENDING: in this step, first for each of `RoomItems`, `RoomItemView::SetRoomParams` on
    // `RoomsFactory::GetRoomItem`.
    step("LoadRoomItemsData", [] { Resolve<GameSystem>().OnUpdateIncome(); });
    // PENDING: step "LoadCharactersData": `CharactersFactory::LoadFromData(Characters)`.
    // PENDING: step "LoadTasksData": `TaskSystem::LoadFromSave(LastTaskId, Tasks)`.
    // PENDING: step "LoadEventLocationTasksData": `EventLocationTaskSystem::LoadFromSave(EventLocationTasks)`.
    // PENDING: step "LoadMapEventsData": `LevelEventsFactory::LoadFromData(MapEvents)`.
    // PENDING: step "LoadCorpsesData": `CorpseFactory::LoadFromData` for `CemeteryProgresses`, then each of `Corpses`.
    // PENDING: step "LoadCorpseOrdersData": `CorpseFactory::LoadFromData` for each of `CorpseOrders`.
    // PENDING: step "LoadTutorialData": `TutorialSystem::LoadFromData(TutorialQueue)`.
}

} // namespace qa
