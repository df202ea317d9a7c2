#pragma once

namespace qa {

class AdService;
class Container;
class Device;
class Files;
class Links;
class WallClock;

/// Everything a device provides to the game. It outlasts the games that run on it.
class Platform {
public:
    virtual ~Platform() = default;

    virtual WallClock& GetClock() = 0;
    virtual Files& GetFiles() = 0;
    virtual Links& GetLinks() = 0;
    virtual Device& GetDevice() = 0;
    virtual AdService& GetAds() = 0;

    /// Makes each of the above, and the `Preferences`, reachable through `Inject`.
    void BindServices(Container& services);
};

} // namespace qa
