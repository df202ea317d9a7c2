#pragma once

#include <memory>
#include <vector>

namespace qa {

class Motion;
class Object;

/// Runs the tweens of a game, in the order in which they were started.
class Tweens {
public:
    Tweens();
    ~Tweens();

    /// Once a step, from the game's frame loop. A tween whose callback throws is logged and killed; the rest go on.
    void Update(float scaledSeconds, float unscaledSeconds);
    /// Completes every tween, and those that their callbacks start, so that nothing is left half way. None runs after.
    void CompleteAll();
    /// Kills the tweens whose target or owner is `object`.
    void KillAllOf(const Object& object);
    /// A sequence counts as one.
    int RunningCount() const;

    Motion& Add(std::unique_ptr<Motion> motion);

private:
    /// Visits the motions that run by themselves and exist when the walk begins.
    template <class Visit>
    void ForEachRunning(Visit visit);

    std::vector<std::unique_ptr<Motion>> _motions;
};

} // namespace qa
