/*
 * Connects the platform interfaces to the C library and SDL: local time, opening links, screen
 * sleep and the default folder for saves. The clock, links and device keep no state here, so each
 * call goes straight to the system. `DefaultDataFolder` needs no platform object, so its result
 * can be passed to the constructor of `DesktopPlatform`.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <SDL.h>

#include "engine/object/Log.h"

namespace qa {

namespace {

constexpr std::string_view FolderName = "quiet-acres";

/// Empty unless the variable holds an absolute path: the XDG rules have a relative one ignored.
std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

} // namespace

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adding the UTC offset makes the count read as local time: 12:00 UTC with an offset of 7200
    // seconds becomes 14:00.
    const auto sinceEpoch = now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return DateTime(1970, 1, 1) + TimeSpan::FromTicks(std::chrono::floor<Ticks>(sinceEpoch).count());
}

bool BrowserLinks::Launch(const std::string& url) {
    const bool opened = SDL_OpenURL(url.c_str()) == 0;
    if (!opened) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
    }
    return opened;
}

void DesktopDevice::SetNeverSleep(bool neverSleep) {
    if (neverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::filesystem::path DesktopPlatform::DefaultDataFolder() {
    if (const std::filesystem::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / FolderName;
    }
    // Reached when XDG_DATA_HOME is unset, empty or relative. A HOME of "/home/ann" gives
    // "/home/ann/.local/share/quiet-acres".
    if (const std::filesystem::path home = FolderFromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share" / FolderName;
    }
    throw std::runtime_error("There is nowhere to keep saves: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

} // namespace qa
