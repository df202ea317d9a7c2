/*
 * Gives zero for each state until the orders room is bought, then asks the registry for the
 * counts.
 */
#include "game/ui/framework/hud/OrderCounts.h"

#include "engine/object/Inject.h"
#include "game/core/flags/GameFlags.h"
#include "game/ui/framework/hud/HudRegistry.h"

namespace qa {

OrderCounts OrderCounts::Current() {
    if (!Resolve<GameFlags>().Has(GameFlag::OrdersRoomBought)) {
        return {};
    }
    return Resolve<HudRegistry>().CountOrders();
}

} // namespace qa
