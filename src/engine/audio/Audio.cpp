/*
 * Keeps the chosen track and the switches itself and passes them on to a device if there is one.
 * Calls made without a device are therefore not lost: OpenDevice hands the kept state to the new
 * one.
 */
#include "engine/audio/Audio.h"

#include <fmt/core.h>

#include "engine/audio/SoundDevice.h"
#include "engine/content/ContentLibrary.h"

namespace qa {

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    SoundDevice::NamedSounds sounds;
    // Loading comes before the old device is dropped, so a mistake in a sound leaves that one
    // playing.
    for (const std::string& id : _content->Ids(Sound::Kind)) {
        sounds.emplace_back(id, Sound::Load(*_content, id));
    }
    // Assignment alone would destroy the old device, and close its audio, after the new one had
    // opened.
    _device.reset();
    _device = SoundDevice::Open(std::move(sounds));
    UpdateDevice();
    if (_device && !_music.empty()) {
        _device->PlayMusic(_music);
    }
    return _device != nullptr;
}

bool Audio::HasSound(std::string_view id) const {
    return _content->Find(Sound::Kind, id) != nullptr;
}

void Audio::PlayOneShot(std::string_view id) {
    // Checked first, so an unknown id throws even while muted.
    RequireSound(id);
    if (_soundsMuted || _paused) {
        return;
    }
    if (_device) {
        _device->PlayOneShot(id);
    }
    // Raised without a device too, but not when muted or paused.
    Played(id);
}

void Audio::PlayMusic(std::string_view id) {
    RequireSound(id);
    _music = id;
    if (_device) {
        _device->PlayMusic(id);
    }
}

void Audio::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    UpdateDevice();
}

void Audio::SetSoundsMuted(bool muted) {
    _soundsMuted = muted;
    UpdateDevice();
}

void Audio::SetPaused(bool paused) {
    _paused = paused;
    UpdateDevice();
}

void Audio::RequireSound(std::string_view id) const {
    if (!HasSound(id)) {
        throw BadValue(fmt::format("there is no sound \"{}\"", id));
    }
}

void Audio::UpdateDevice() {
    if (_device) {
        _device->Set({.musicMuted = _musicMuted, .soundsMuted = _soundsMuted, .paused = _paused});
    }
}

} // namespace qa
