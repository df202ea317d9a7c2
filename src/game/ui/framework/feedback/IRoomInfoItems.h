#pragma once

namespace qa {

class Node;
class RoomInfoItem;
class RoomItemView;

/// The pooled rows of the room window, which `UIFactory` hands out. The room windows keep the pool and bind it.
class IRoomInfoItems {
public:
    virtual ~IRoomInfoItems() = default;

    /// Under `parent`, set up for `item`; a null `item` makes an empty slot.
    virtual RoomInfoItem& Take(Node& parent, RoomItemView* item) = 0;
    /// Forgets who listened to it.
    virtual void Return(RoomInfoItem& row) = 0;
};

} // namespace qa
