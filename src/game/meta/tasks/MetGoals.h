#pragma once

#include <optional>

namespace qa {

class GameTask;

/// What a new task is owed for things that the player did before it came, or can no longer do: the amount to add to
/// it. A goal that its own count meets already is owed 0, which completes it; nothing means that it has to be earned.
std::optional<float> ProgressAlreadyMade(const GameTask& task);

} // namespace qa
