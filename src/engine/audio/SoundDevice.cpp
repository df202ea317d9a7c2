/*
 * Plays clips through SDL_mixer while a background thread still synthesises them. Open starts the
 * audio and the constructor the thread, which adds each clip as it is finished. The clips, the
 * wanted track and the switches are shared between the threads under one mutex. A one-shot whose
 * clip is not ready is skipped, while music is remembered and starts when its clip arrives.
 */
#include "engine/audio/SoundDevice.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Synthesizer.h"
#include "engine/object/Log.h"

namespace qa {

namespace {

constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 12;
constexpr int MusicChannel = 0;
constexpr int AnyChannel = -1;
constexpr int AllChannels = -1;
constexpr int Forever = -1;

} // namespace

// The chunk points into the samples, and the mixer reads both during play, so they live together
// at a fixed address on the heap.
struct SoundDevice::Clip {
    std::vector<std::int16_t> samples;
    Mix_Chunk chunk{};
};

std::unique_ptr<SoundDevice> SoundDevice::Open(NamedSounds sounds) {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts for the card and the clips play as they are.
    if (!started || Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) != 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        // SDL counts the starts of a subsystem, so only a start that succeeded is undone.
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(sounds)));
}

SoundDevice::SoundDevice(NamedSounds sounds) {
    Mix_AllocateChannels(ChannelCount);
    // Keeps channel 0 out of the search for a free channel, which leaves 11 for one-shots. When
    // these are all busy, a further one is not heard.
    Mix_ReserveChannels(MusicChannel + 1);
    // The long loops come last, so that the first tap is heard.
    // Not the ranges form, which clang 14 cannot compile.
    std::stable_partition(sounds.begin(), sounds.end(), [](const auto& named) { return !named.second.loop; });
    _synthesis = std::jthread([this, sounds = std::move(sounds)] {
        for (const auto& [id, sound] : sounds) {
            AddClip(id, sound);
        }
    });
}

SoundDevice::~SoundDevice() {
    // The thread uses the mixer and the clips, so it has to end before the audio closes. The wait
    // lasts until the remaining sounds are synthesised.
    _synthesis.join();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::PlayOneShot(std::string_view id) {
    const std::scoped_lock lock(_mutex);
    if (const auto clip = _clips.find(id); clip != _clips.end()) {
        Mix_PlayChannel(AnyChannel, &clip->second->chunk, 0);
    }
}

void SoundDevice::PlayMusic(std::string_view id) {
    const std::scoped_lock lock(_mutex);
    _music = id;
    StartMusic();
}

void SoundDevice::Set(Switches switches) {
    const std::scoped_lock lock(_mutex);
    _switches = switches;
    ApplySwitches();
}

void SoundDevice::AddClip(const std::string& id, const Sound& sound) {
    auto clip = std::make_unique<Clip>();
    // Done before the lock is taken, so that playing does not wait for a long synthesis.
    clip->samples = Synthesize(sound);
    clip->chunk.abuf = reinterpret_cast<Uint8*>(clip->samples.data());
    // The length is in bytes: 1000 samples make 2000.
    clip->chunk.alen = static_cast<Uint32>(clip->samples.size() * sizeof(std::int16_t));
    clip->chunk.volume = MIX_MAX_VOLUME;

    const std::scoped_lock lock(_mutex);
    _clips.emplace(id, std::move(clip));
    if (id == _music) {
        StartMusic();
    }
}

// Callers already hold the mutex. The old track stops even when the new clip is not ready yet.
void SoundDevice::StartMusic() {
    Mix_HaltChannel(MusicChannel);
    if (const auto clip = _clips.find(_music); clip != _clips.end()) {
        Mix_PlayChannel(MusicChannel, &clip->second->chunk, Forever);
        // A newly started channel is not paused, so a pause in force has to be applied again.
        ApplySwitches();
    }
}

void SoundDevice::ApplySwitches() const {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const bool muted = channel == MusicChannel ? _switches.musicMuted : _switches.soundsMuted;
        // Muting only sets the volume, so a muted channel keeps its place in the clip.
        Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
    }
    if (_switches.paused) {
        Mix_Pause(AllChannels);
    } else {
        Mix_Resume(AllChannels);
    }
}

} // namespace qa
