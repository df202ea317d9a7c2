#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"
#include "game/data/types/RoomType.h"

namespace qa {

class GameFlags;
class RoomsFactory;
class SaveSystem;

/// A hired worker: takes a work place in a room, or queues for one, and does what that place asks. Once there are
/// service rooms, every other visit is to one of them.
class WorkerBehaviour : public EntityBehaviourBase {
public:
    explicit WorkerBehaviour(RoomType mainRoomType) : _mainRoomType(mainRoomType) {}

    void Init() override;
    void RunNextStep() override;

private:
    /// Null when none is built.
    RoomView* ChooseServiceRoom() const;
    void TryEnterRoom(RoomView& room);

    Inject<GameFlags> _flags;
    Inject<RoomsFactory> _rooms;
    Inject<SaveSystem> _saveSystem;
    RoomType _mainRoomType;
    /// The next visit is to the main room.
    bool _isWork = true;
};

} // namespace qa
