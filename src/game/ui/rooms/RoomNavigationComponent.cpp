/*
 * Moves the room window to the previous or next room in the factory's list of linked rooms.
 * RedrawRoomNavigation stores the shown room and hides an arrow that has no neighbour, and a press
 * looks the neighbour up again and reopens the window on it.
 */
#include "game/ui/rooms/RoomNavigationComponent.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(RoomNavigationComponent);

void RoomNavigationComponent::Describe(Fields& fields) {
    fields.Required("leftArrow", _leftArrow);
    fields.Required("rightArrow", _rightArrow);
}

void RoomNavigationComponent::Init() {
    _leftArrow->SetCallback({this, [this] { Move(-1); }});
    _rightArrow->SetCallback({this, [this] { Move(1); }});
}

void RoomNavigationComponent::RedrawRoomNavigation(RoomView& room) {
    _room = &room;
    _leftArrow->GetNode().SetActive(Neighbour(-1) != nullptr);
    _rightArrow->GetNode().SetActive(Neighbour(1) != nullptr);
}

RoomView* RoomNavigationComponent::Neighbour(int step) const {
    const std::vector<Handle<RoomView>>& rooms = _rooms->GetLinkedRooms();
    const auto shown = std::ranges::find(rooms, _room.Get(), &Handle<RoomView>::Get);
    const auto index = shown - rooms.begin() + step;
    // With three rooms and the second shown, step 1 gives index 2, while step -1 from the first
    // gives -1 and so null. The test against end is needed too: for a room not in the list, step
    // -1 would otherwise land on the last room.
    return shown != rooms.end() && index >= 0 && index < std::ssize(rooms) ? rooms[index].Get() : nullptr;
}

void RoomNavigationComponent::Move(int step) {
    auto* window = _windows->GetWindow<RoomInfoWindow>();
    // A press during the closing animation is ignored, so it does not open the window again.
    if (!window->IsClosing()) {
        const Handle<Object> noItem;
        window->Open({Neighbour(step), noItem, false});
    }
}

} // namespace qa
