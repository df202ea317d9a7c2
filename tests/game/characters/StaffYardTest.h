#pragma once

#include <functional>

#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/CoreTest.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

/// The real game on an open field with built rooms and nobody in them. Work cycles last `Cycle` seconds. The farewell
/// hall has one plain work place and one place to queue; the canteen, the cleaner's room and the cemetery one work
/// place.
class StaffYardTest : public CoreTest {
protected:
    static constexpr float Cycle = 6;

    void SetUp() override;

    RoomView& Room(RoomType type) const { return *Resolve<RoomsFactory>().GetRoom(type); }
    /// The node of the level whose path ends so.
    static Node& At(std::string_view path);
    static bool IsAt(const CharacterView& character, std::string_view path);
    /// Plays until that holds, and gives the seconds it took; fails the test after `limit` seconds.
    double PlayUntil(const std::function<bool()>& holds, double limit = 60);

    Inject<CharactersFactory> _characters;
};

} // namespace qa
