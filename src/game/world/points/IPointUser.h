#pragma once

#include "game/data/types/CharacterType.h"

namespace qa {

class PointView;
class RoomView;

/// What the map points and their queues ask of whoever takes a point or waits for one: what a character is doing.
class IPointUser {
public:
    virtual ~IPointUser() = default;

    /// Null without a character.
    virtual PointView* TargetPoint() const = 0;
    virtual void SetTargetPoint(PointView* point) = 0;
    virtual void SetTargetRoom(RoomView* room) = 0;
    /// `Default` without a character.
    virtual qa::CharacterType CharacterType() const = 0;

    /// A place that it queues for has become free. True when it takes it; otherwise it may move up.
    virtual bool TryExitQueue() = 0;
};

} // namespace qa
