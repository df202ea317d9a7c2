#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"

namespace qa {

class ContentLibrary;
class SoundDevice;

/// Plays the `<sound>` definitions of the content folder: one looping track and any number of one-shots over it.
/// It is silent until a device is opened, and behaves the same otherwise.
class Audio {
public:
    Audio();
    ~Audio();

    /// Starts the sound card and has the sounds synthesised in the background. False, with a warning in the log, when
    /// there is no card. Throws `ContentError` for a mistake in a sound.
    bool OpenDevice();

    bool HasSound(std::string_view id) const;
    /// Does nothing while sounds are muted or all is paused. Like `PlayMusic`, throws `BadValue` for an unknown id.
    void PlayOneShot(std::string_view id);
    /// Loops the track from its start, in place of the one before.
    void PlayMusic(std::string_view id);
    /// Empty before the first track.
    const std::string& Music() const { return _music; }

    /// What is muted plays on unheard.
    void SetMusicMuted(bool muted);
    void SetSoundsMuted(bool muted);
    /// Holds everything where it is, for the time in the background.
    void SetPaused(bool paused);
    bool IsMusicMuted() const { return _musicMuted; }
    bool AreSoundsMuted() const { return _soundsMuted; }
    bool IsPaused() const { return _paused; }

    /// A one-shot has started; carries its id.
    Event<std::string_view> Played;

private:
    void RequireSound(std::string_view id) const;
    void UpdateDevice();

    Inject<ContentLibrary> _content;
    std::unique_ptr<SoundDevice> _device;
    std::string _music;
    bool _musicMuted = false;
    bool _soundsMuted = false;
    bool _paused = false;
};

} // namespace qa
