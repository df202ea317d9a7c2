#pragma once

#include "game/core/CoreTest.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

class Camera;
class GameCamera;
class InputSystem;

/// The real game in a small location with a balance of its own: a built hall, and a farewell hall and a grave plot for
/// sale. The hall's items are 1 (level 9 of 10), 2 and 3 (for sale, of one name) and 4 (for room level 2).
class WorldTest : public CoreTest {
protected:
    static constexpr LevelInfoData Yard{94, LevelType::Main};
    static constexpr float Money = 100000;

    void SetUp() override;
    /// For a fixture that lays out a yard of its own.
    static void AddRoom(BalanceConfig& balance, RoomType type, int startLevel);
    static RoomItemConfig& AddItem(BalanceConfig& balance, RoomType type, int id, int startLevel);
    void EnterYard();
    /// Ends the game with no chance to save, and loads it again.
    void KillAndLoad();

    RoomView& Room(RoomType type) const { return *_rooms->GetRoom(type); }
    RoomItemView& Item(RoomType type, int id) const { return *_rooms->GetRoomItem(type, id); }
    static bool Shows(const Component& view, std::string_view path);
    static std::string TabletText(const Component& view);
    /// Where that point of the level is on the screen.
    static Vec2 PixelOf(Vec3 point);

    Inject<GameCamera> _camera;
    Inject<InputSystem> _input;
    Inject<RoomsFactory> _rooms;
};

} // namespace qa
