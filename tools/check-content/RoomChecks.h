#pragma once

namespace qa {

class LevelView;
class Mistakes;

/// The level's rooms and items have rows and points with which each can be bought and taken to its last level.
void CheckRooms(const LevelView& level, Mistakes& mistakes);

} // namespace qa
