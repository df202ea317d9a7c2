#pragma once

#include <string_view>

#include "engine/object/Inject.h"
#include "game/data/types/GamePlayElement.h"
#include "game/data/types/RoomType.h"

namespace qa {

class GameCamera;
class GameTask;
class MapPointsFactory;
class Node;
class RoomItemView;
class RoomView;
class RoomsFactory;
class TutorialArrow;
class WindowsSystem;

/// Where a task's hint leads: a place on the map, shown with the arrow or only with the camera, or a button of the HUD,
/// and the word said on the task button. An empty goal leads nowhere.
struct TaskGoal {
    const Node* place = nullptr;
    bool pointed = false;
    GamePlayElement element = GamePlayElement::None;
    std::string_view word;

    bool IsEmpty() const { return place == nullptr && element == GamePlayElement::None && word.empty(); }
};

/// Leads the player to where a task is done, with the camera, the arrow and a word on the task button. What the
/// location lacks is not pointed at.
class TaskHints {
public:
    static constexpr float ArrowSeconds = 10;

    /// `position` is the task's place in the chain: a few hints point at a button only when they teach it.
    TaskGoal GoalOf(const GameTask& task, int position) const;

    /// `position` is the task's place in the chain: a few hints point at a button only when they teach it.
    void Show(const GameTask& task, int position);
    /// The room item that the hint of a task for any upgrade points at: the cheapest that can go up a level in a built
    /// room (that one only, when given), for cash. Null when there is none.
    RoomItemView* CheapestUpgrade(const RoomView* only = nullptr) const;
    /// The item where the task's hint leads, if it leads to one.
    RoomItemView* GoalItem(const GameTask& task) const;

    /// Clears the screen and shows the room from close by. A touch does not break that off.
    void PresentRoom(RoomType roomType);

private:
    /// For a task that upgrades a room whose items are not raised yet: the cheapest of them to raise.
    RoomItemView* RaiseFirst(const GameTask& task) const;
    TaskGoal TokensSource() const;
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
