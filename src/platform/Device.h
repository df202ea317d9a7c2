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
    /// What the stores and the system know the app by: "com.quietacres.game".
    static std::string_view AppIdentifier() { return "com.quietacres.game"; }
    /// The app's name as the player sees it.
    static std::string_view ProductName() { return "Quiet Acres"; }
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
