/*
 * Links one wait to the `OnAvailable` events of a set of points. There are two kinds: a character
 * is asked whether it takes what is free and may go on waiting, whereas a callback is notified
 * once. `_onComplete` tells the owner that the wait is over.
 */
#include "game/world/points/QueueElement.h"

#include <utility>

#include "game/world/points/IPointUser.h"
#include "game/world/points/PointView.h"

namespace qa {

QueueElement::QueueElement(IPointUser& character, QueueEvent onComplete, qa::RoomType roomType,
                           const std::vector<PointView*>& points)
    : _onComplete(std::move(onComplete)), _character(&character), _roomType(roomType) {
    // The set is fixed here, so points that are added to the room later do not wake this wait.
    for (PointView* point : points) {
        point->OnAvailable += {this, &QueueElement::OnFreePoint};
    }
}

// `_character` stays null for this kind, so it is the callback that keeps `IsAbandoned` from being
// true.
QueueElement::QueueElement(QueueEvent onAvailablePoint, QueueEvent onComplete, qa::RoomType roomType,
                           const std::vector<PointView*>& points)
    : _onAvailablePoint(std::move(onAvailablePoint)), _onComplete(std::move(onComplete)), _roomType(roomType) {
    for (PointView* point : points) {
        point->OnAvailable += {this, &QueueElement::OnCustomFreePoint};
    }
}

void QueueElement::OnFreePoint() {
    // A character that is gone ends the wait at once. One that declines stays, and is asked again
    // at the next event.
    if (_character == nullptr || _character->TryExitQueue()) {
        _onComplete(*this);
    }
}

void QueueElement::OnCustomFreePoint() {
    _onComplete(*this);
    _onAvailablePoint(*this);
}

} // namespace qa
