#pragma once

#include <vector>

#include "engine/object/Delegate.h"
#include "game/data/types/RoomType.h"

namespace qa {

class IPointUser;
class PointView;

/// One wait for any of some points to become available. It stops listening when it is destroyed.
class QueueElement : public Object {
public:
    using QueueEvent = Delegate<QueueElement&>;

    /// Waits until the character accepts what has become free.
    QueueElement(IPointUser& character, QueueEvent onComplete, qa::RoomType roomType,
                 const std::vector<PointView*>& points);
    /// Calls back once.
    QueueElement(QueueEvent onAvailablePoint, QueueEvent onComplete, qa::RoomType roomType,
                 const std::vector<PointView*>& points);

    qa::RoomType RoomType() const { return _roomType; }
    bool SameCharacter(const IPointUser& character) const { return _character == &character; }
    /// Whoever waited is gone.
    bool IsAbandoned() const { return _character == nullptr && !_onAvailablePoint; }

private:
    void OnFreePoint();
    void OnCustomFreePoint();

    QueueEvent _onAvailablePoint;
    QueueEvent _onComplete;
    Handle<IPointUser> _character;
    qa::RoomType _roomType;
};

} // namespace qa
