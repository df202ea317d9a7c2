#pragma once

#include "engine/scene/NodePool.h"
#include "game/ui/framework/feedback/IRoomInfoItems.h"
#include "game/ui/rooms/RoomInfoItem.h"

namespace qa {

/// The room window's rows, copied from their template when `UIFactory` is made.
class RoomInfoItemPool : public Object, public IRoomInfoItems {
public:
    RoomInfoItemPool();

    RoomInfoItem& Take(Node& parent, RoomItemView* item) override;
    void Return(RoomInfoItem& row) override;

private:
    NodePool<RoomInfoItem> _pool;
};

} // namespace qa
