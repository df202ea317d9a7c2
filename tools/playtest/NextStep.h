#pragma once

#include <optional>
#include <string>

namespace qa {

class Node;

/// What the screen tells the player to do next.
struct NextStep {
    /// "tip": a tip waits to be read; "arrow": the arrow points at something on the screen; "follow": the task button
    /// leads to where its task is done; "claim": the task button holds a reward to take.
    std::string kind;
    /// The tip's text, the path of what the arrow or the task leads to (or "map" for a place in the level), or the
    /// task's text.
    std::string target;
    /// The task button that says it.
    const Node* button = nullptr;
};

/// None when nothing on the screen says what to do. A task whose hint would lead nowhere is no next step, nor is a
/// button that cannot be pressed where it is.
std::optional<NextStep> ShownNextStep();

} // namespace qa
