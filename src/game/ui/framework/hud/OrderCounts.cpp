#include "game/ui/framework/hud/OrderCounts.h"

namespace qa {

OrderCounts OrderCounts::Current() {
    // PENDING: with `OrdersRoomBought`, the counts of `CorpseFactory`'s orders.
    return {};
}

} // namespace qa
