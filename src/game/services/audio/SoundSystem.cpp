/*
 * Plays the sounds and music that a content list assigns to sound types, and passes the player's
 * mute settings to the audio engine. Awake subscribes to sound requests, setting changes and the
 * end of loading, which starts the music; after that the events drive everything.
 */
#include "game/services/audio/SoundSystem.h"

#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/GameSettings.h"

namespace qa {

QA_COMPONENT(SoundSystem);

void GameSound::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields("clip", Clip);
}

void SoundSystem::Describe(Fields& fields) {
    fields("sound", _sounds);
}

void SoundSystem::Validate() const {
    for (const GameSound& sound : _sounds) {
        // An empty clip is allowed and means silence; only a name unknown to the audio engine is
        // an error.
        if (!sound.Clip.empty() && !_audio->HasSound(sound.Clip)) {
            throw ContentError(Source(), fmt::format("there is no sound '{}'", sound.Clip));
        }
    }
}

void SoundSystem::Awake() {
    _events->SoundEvent += {this, &SoundSystem::PlaySound};
    _settings->SoundChangedEvent += {this, &SoundSystem::UpdateSoundsSettings};
    _loading->OnLoadedGame += {this, [this] { PlayMusic(GameSoundType::Music); }};
}

void SoundSystem::PlaySound(GameSoundType type) {
    const std::string_view clip = ClipOf(type);
    if (!clip.empty() && !_settings->MuteSound()) {
        _audio->PlayOneShot(clip);
    }
}

void SoundSystem::PlayMusic(GameSoundType type) {
    const std::string_view clip = ClipOf(type);
    if (!clip.empty()) {
        // Mutes are applied before the music starts, so muted music isn't heard for a moment.
        // Unlike PlaySound, this starts the clip even when muted.
        UpdateSoundsSettings();
        _audio->PlayMusic(clip);
    }
}

void SoundSystem::UpdateSoundsSettings() {
    _audio->SetMusicMuted(_settings->MuteMusic());
    _audio->SetSoundsMuted(_settings->MuteSound());
}

std::string_view SoundSystem::ClipOf(GameSoundType type) const {
    const GameSound* sound = FindBy(_sounds, &GameSound::Type, type);
    // The view points into _sounds and is valid only while that list stays unchanged.
    return sound != nullptr ? sound->Clip : std::string_view();
}

} // namespace qa
