#include "game/ui/framework/hud/OrderCounts.h"

#include "game/core/flags/GameFlags.h"
#include "game/world/corpses/CorpseFactory.h"

namespace qa {

OrderCounts OrderCounts::Current() {
    if (!Resolve<GameFlags>().Has(GameFlag::OrdersRoomBought)) {
        return {};
    }
    const CorpseFactory& corpses = Resolve<CorpseFactory>();
    return {corpses.GetNewOrders(), corpses.GetPreparingOrders(), corpses.GetInProgressOrders(),
            corpses.GetCompletedOrders()};
}

} // namespace qa
