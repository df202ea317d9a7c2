#include "game/world/rooms/RoomsFactory.h"

#include "engine/scene/Node.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

void RoomsFactory::OnLoadedLevel() {
    // PENDING: binding the rooms and their items to their balance rows.
    const std::vector<RoomView*> rooms = _levels->CurrentLevel()->GetNode().FindAllInChildren<RoomView>();
    _rooms.assign(rooms.begin(), rooms.end());
}

RoomView* RoomsFactory::GetRoom(RoomType type) const {
    for (RoomView* room : _rooms) {
        if (room != nullptr && room->Type() == type) {
            return room;
        }
    }
    return nullptr;
}

float RoomsFactory::GetIncome() const {
    // PENDING: the sum of the incomes of the bought items.
    return 0;
}

} // namespace qa
