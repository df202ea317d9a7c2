#pragma once

namespace qa {

/// A system that the frame loop calls in every step of play, once `GameInstaller` has it in the tick list.
class ITickableSystem {
public:
    virtual ~ITickableSystem() = default;

    /// `deltaTime` is in seconds of game time.
    virtual void Tick(float deltaTime) = 0;
};

} // namespace qa
