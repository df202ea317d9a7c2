#pragma once

#include <string_view>

#include "engine/object/Inject.h"
#include "game/ui/framework/hud/GamePlayElement.h"
#include "game/world/rooms/RoomType.h"

namespace qa {

class GameCamera;
class GameTask;
class MapPointsFactory;
class Node;
class RoomsFactory;
class TutorialArrow;
class WindowsSystem;

/// Leads the player to where a task is done, with the camera, the arrow and a word on the task button. What the
/// location lacks is not pointed at.
class TaskHints {
public:
    static constexpr float ArrowSeconds = 10;

    /// `position` is the task's place in the chain: a few hints point at a button only when they teach it.
    void Show(const GameTask& task, int position);
    /// Clears the screen and shows the room from close by. A touch does not break that off.
    void PresentRoom(RoomType roomType);

private:
    void ShowPlace(const GameTask& task, int position);
    void ShowTokensSource();
    void LookAt(const Node* target);
    void PointAt(const Node* target);
    void PointAt(GamePlayElement kind);
    void Say(std::string_view token);

    Inject<GameCamera> _camera;
    Inject<MapPointsFactory> _points;
    Inject<RoomsFactory> _rooms;
    Inject<TutorialArrow> _arrow;
    Inject<WindowsSystem> _windows;
};

} // namespace qa
