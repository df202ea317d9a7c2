#pragma once

namespace qa {

class Mistakes;

/// That every step of every tutorial has what it acts on and what it waits for: nothing saves while one runs, and
/// none times out, so one bad row would lock the game.
void CheckTutorials(Mistakes& mistakes);

} // namespace qa
