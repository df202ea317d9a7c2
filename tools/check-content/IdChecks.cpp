/*
 * Compares the ids written into the code with the rows of the default balance. Where an id alone
 * could point at the wrong row, its type or class is compared too. An absent row is reported at
 * its table, and a row that is there but differs at its own source. The four checks are
 * independent and each goes on after a mistake, so one run lists them all.
 */
#include "check-content/IdChecks.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "check-content/BalanceChecks.h"
#include "check-content/Mistakes.h"
#include "engine/object/Inject.h"
#include "engine/object/Strings.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/LevelInfoData.h"

namespace qa {

namespace {

void CheckOffers(const BalanceConfig& balance, Mistakes& mistakes) {
    for (const int id : OfferIds::Required) {
        if (std::ranges::find(balance.Offers, id, &OfferConfig::Id) == balance.Offers.end()) {
            mistakes.Add(TableOf(balance, "Offers"), fmt::format("the game needs the offer {}, by that Id", id));
        }
    }
}

void CheckHintedTasks(const BalanceConfig& balance, Mistakes& mistakes) {
    for (const TaskIds::Hinted hinted : TaskIds::HintedTasks) {
        // The id alone is not enough: a task with the same number in another region does not
        // satisfy the hint, so the region must match as well.
        const auto row = std::ranges::find_if(balance.Tasks, [&](const TaskConfig& each) {
            return each.Region == FirstLocation.Id && each.ID == hinted.Id;
        });
        // The test for an absent row comes first, since the type can be read only from a row that
        // exists.
        if (row == balance.Tasks.end()) {
            mistakes.Add(TableOf(balance, "Tasks"),
                         fmt::format("the first location needs the task {}, at which a hint points", hinted.Id));
        } else if (row->TaskType != hinted.Type) {
            mistakes.Add(row->Source, fmt::format("the hint at task {} points the way to {}, so the task must be one",
                                                  hinted.Id, EnumName(hinted.Type)));
        }
    }
}

/// In every location that has the room.
void CheckItems(const BalanceConfig& balance, Mistakes& mistakes) {
    // An item is known by its room type together with its id, so both are kept and both are passed
    // to the lookup.
    struct Known {
        RoomType Room;
        int Id;
    };
    constexpr std::array Items{
        Known{RoomType::Cemetery, CemeteryItems::Diggers}, Known{RoomType::Cemetery, CemeteryItems::Gardeners},
        Known{RoomType::Cemetery, CemeteryItems::FirstGravePlot}, Known{RoomType::Garage, GarageItems::Car},
        Known{RoomType::FuneralVisitorParking, ParkingItems::Bay}};
    // Starting from the room rows means that a location without a garage is not asked for a car.
    // If two regions have a garage, the item is sought in each, by that region's number, and the
    // mistake stands at the room's row.
    for (const RoomConfig& room : balance.Rooms) {
        for (const Known& item : Items) {
            if (item.Room == room.RoomType && balance.FindItem(item.Room, item.Id, room.Region) == nullptr) {
                mistakes.Add(room.Source, fmt::format("{} needs its item {}, which the game knows by that ItemId",
                                                      EnumName(item.Room), item.Id));
            }
        }
    }
}

// The row must have the right id and also the class TutorialLaunch. Both failures give the same
// mistake, placed at the table. The class is read from the first row with the id.
void CheckIdleCondition(const BalanceConfig& balance, Mistakes& mistakes) {
    const auto row = std::ranges::find(balance.TutorialConditions, TutorialIds::Idle, &TaskConfig::ID);
    if (row == balance.TutorialConditions.end() || row->Class != TaskClass::TutorialLaunch) {
        mistakes.Add(TableOf(balance, "TutorialConditions"),
                     fmt::format("the tutorial {} needs its TutorialLaunch row, which waits while the player is idle",
                                 TutorialIds::Idle));
    }
}

} // namespace

void CheckContentIds(Mistakes& mistakes) {
    const BalanceConfig& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    CheckOffers(balance, mistakes);
    CheckHintedTasks(balance, mistakes);
    CheckItems(balance, mistakes);
    CheckIdleCondition(balance, mistakes);
}

} // namespace qa
