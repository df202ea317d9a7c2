#pragma once

#include "engine/object/Inject.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class RepeatableButton;
class RoomsFactory;
class RoomView;
class WindowsSystem;

/// The arrows that take the room window to the room built before, or after, the one it shows.
class RoomNavigationComponent : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    void RedrawRoomNavigation(RoomView& room);

private:
    /// Null beyond the ends, and for a room that the arrows pass over.
    RoomView* Neighbour(int step) const;
    void Move(int step);

    Inject<RoomsFactory> _rooms;
    Inject<WindowsSystem> _windows;

    Link<RepeatableButton> _leftArrow;
    Link<RepeatableButton> _rightArrow;

    Handle<RoomView> _room;
};

} // namespace qa
