/*
 * Lends out room tiles and takes them back for reuse, binding each to its item on the way out.
 */
#include "game/ui/rooms/RoomInfoItemPool.h"

#include "game/data/Prefabs.h"

namespace qa {

namespace {

constexpr int PoolSize = 20;

} // namespace

RoomInfoItemPool::RoomInfoItemPool() : _pool(Resolve<Prefabs>().Require<RoomInfoItem>(), PoolSize, "RoomInfoItems") {}

RoomInfoItem& RoomInfoItemPool::Take(Node& parent, RoomItemView* item) {
    RoomInfoItem& row = _pool.Take();
    row.SetConfig(parent, item);
    return row;
}

void RoomInfoItemPool::Return(RoomInfoItem& row) {
    // Without this, the next borrower's clicks would also reach the previous listeners.
    row.OnPressed.Clear();
    _pool.Return(row);
}

} // namespace qa
