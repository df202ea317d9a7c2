#pragma once

#include <string_view>
#include <utility>

namespace qa {

/// The app's standing with the device it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// "1.2.3".
    static std::string_view AppVersion();
    /// Keeps the screen from going dark while nobody touches it.
    virtual void SetNeverSleep(bool neverSleep) = 0;

    /// The app closes after this step, as if the player had closed it.
    void RequestQuit() { _quitRequested = true; }
    /// For the loop that drives the game: whether a quit was requested since it last asked.
    bool TakeQuitRequest() { return std::exchange(_quitRequested, false); }

private:
    bool _quitRequested = false;
};

} // namespace qa
