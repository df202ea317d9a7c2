/*
 * Spends cash on the cemetery: its diggers first, then a new plot, then its gardeners, with at
 * most one of them reporting success per call. Each step decides from the game's state whether a
 * purchase is worth it before it touches the screen. It then opens the window at the right page,
 * presses the button, and puts the thing off if that came to nothing, so that the next calls can
 * turn to something else.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/rooms/CemeteryStaffView.h"
#include "game/ui/rooms/CemeteryWindow.h"
#include "game/ui/rooms/CemeteryWindowItem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

/// Seconds of income that the player spends without a second thought.
constexpr double PocketMoneySeconds = 10;

float Cash() {
    return Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::Soft);
}

/// There is cash for it, and the task asks for it or it hardly delays what the player is saving up for.
bool IsWorthIt(float price, GameEvents goal) {
    const GameTask* task = Resolve<TaskSystem>().GetCurrentTask();
    const bool isAskedFor = task != nullptr && task->Type() == goal;
    // Cash is needed even for what the task asks. If ten seconds bring in 50, a price of 60 is
    // refused with 400 in hand, unless it is the task's goal.
    return price <= Cash() &&
           (isAskedFor || price <= Resolve<CalculationComponent>().GetIncomeByTime(PocketMoneySeconds));
}

/// Taps the first plot, which is built and so lets the tap through to the cemetery.
bool Visit(Player& player, const BaseButton& pageButton) {
    // A window that is already up is kept, since the world could not be tapped through it.
    if (Player::Sees<CemeteryWindow>() == nullptr) {
        const RoomItemView* plot =
            Resolve<RoomsFactory>().GetRoomItem(RoomType::Cemetery, CemeteryItems::FirstGravePlot);
        player.CloseWindows();
        player.TapInWorld(plot->GetNode().Position());
    }
    return player.Press(&pageButton);
}

bool DevelopStaff(Player& player, const CemeteryWindow& window, const CemeteryStaffView& staff, GameEvents hiring,
                  GameEvents training) {
    if (player.HasPutOff(staff)) {
        return false;
    }
    // Without a digger nobody is buried.
    const bool isUrgent = hiring == GameEvents::BuyMortician && staff.Count() == 0 && staff.HirePrice() <= Cash();
    // Urgency skips the comparison with income, but not the need for a free seat.
    const bool hires = staff.HasFreeSeat() && (isUrgent || IsWorthIt(staff.HirePrice(), hiring));
    // The count comes first: the item is looked at only when there is somebody to train.
    const bool trains = staff.Count() > 0 && !staff.Item()->IsCapLevel() && IsWorthIt(staff.TrainPrice(), training);
    if (!hires && !trains) {
        return false;
    }
    // When both are worth it, hiring wins and training is left for a later turn.
    const BaseButton& button = hires ? staff.HireButton() : staff.TrainButton();
    // The page must be turned before its button is pressed. Success here means that both presses
    // went through; the staff is not counted again.
    return player.PutOffUnless(Visit(player, window.WorkersButton()) && player.Press(&button), staff);
}

bool BuyPlot(Player& player, const CemeteryWindow& window) {
    const RoomItemView* plot = Resolve<RoomsFactory>().GetLockedRoomItem(RoomType::Cemetery);
    // A plot with a timer is already being built, and each new one needs a free worker.
    if (plot == nullptr || plot->BuildingTimer() != nullptr || player.HasPutOff(*plot) ||
        !Resolve<GameSystem>().IsEnoughCurrency(GameParamType::Workers, 1) ||
        !IsWorthIt(plot->Config().Price, GameEvents::BuyGravePlaces)) {
        return false;
    }
    const auto row = std::ranges::find(window.Rows(), plot, &CemeteryWindowItem::Item);
    if (row != window.Rows().end() && Visit(player, window.ItemsButton())) {
        player.ScrollToAndPress((*row)->BuyButton());
    }
    // Judged by the timer, which was null above, and not by the press. A missing row or a failed
    // visit therefore puts the plot off as well.
    return player.PutOffUnless(plot->BuildingTimer() != nullptr, *plot);
}

} // namespace

bool DevelopCemetery(Player& player) {
    const RoomView* cemetery = Resolve<RoomsFactory>().GetRoom(RoomType::Cemetery);
    if (cemetery == nullptr || !cemetery->Unlocked()) {
        return false;
    }
    const CemeteryWindow& window = *Resolve<WindowsSystem>().GetWindow<CemeteryWindow>();
    // The order is the priority: a later step is tried only when those before it returned false.
    return DevelopStaff(player, window, window.Morticians(), GameEvents::BuyMortician, GameEvents::TrainMortician) ||
           BuyPlot(player, window) ||
           DevelopStaff(player, window, window.Gardeners(), GameEvents::BuyGardener, GameEvents::TrainGardener);
}

} // namespace qa
