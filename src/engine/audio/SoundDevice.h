#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/Sound.h"

namespace qa {

/// The sound card, through SDL2_mixer. It synthesises its sounds on a thread of its own: a one-shot that is not ready
/// yet is skipped, and the music starts when it is.
class SoundDevice {
public:
    using NamedSounds = std::vector<std::pair<std::string, Sound>>;

    struct Switches {
        bool musicMuted = false;
        bool soundsMuted = false;
        bool paused = false;
    };

    /// Null, with a warning in the log, when there is no card to open.
    static std::unique_ptr<SoundDevice> Open(NamedSounds sounds);
    ~SoundDevice();

    void PlayOneShot(std::string_view id);
    void PlayMusic(std::string_view id);
    void Set(Switches switches);

private:
    struct Clip;

    explicit SoundDevice(NamedSounds sounds);

    void AddClip(const std::string& id, const Sound& sound);
    // These two need the mutex held.
    void StartMusic();
    void ApplySwitches() const;

    std::mutex _mutex;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> _clips;
    std::string _music;
    Switches _switches;
    std::jthread _synthesis;
};

} // namespace qa
