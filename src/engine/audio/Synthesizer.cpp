/*
 * Turns a sound into 16-bit mono samples by mixing all its voices into one float buffer. Each
 * voice gets a table of one wave cycle, and each pitch in its steps is read from that table at its
 * own speed and added to the buffer, so notes and voices that overlap simply sum. A looping sound
 * is then folded onto its loop length, and only the finished mix is clamped and converted.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "engine/audio/Sound.h"
#include "engine/object/Math.h"

namespace qa {

namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float HertzOfA4 = 440;
constexpr float VibratoHertz = 5;
constexpr int CycleSamples = 1024;
/// The pitch of a note is worked out anew after this many samples.
constexpr std::size_t PitchInterval = 32;

/// The strength of each harmonic. Keeping only the first few makes the waves mellow.
std::vector<float> HarmonicsOf(Wave wave) {
    // The first entry is the fundamental, the second has twice its frequency, and so on. A 0 holds
    // the place of a harmonic that is left out.
    switch (wave) {
        case Wave::Triangle:
            return {0.85F, 0, -0.095F, 0, 0.034F};
        case Wave::Square:
            return {1, 0, 0.3F, 0, 0.12F, 0, 0.04F};
        case Wave::Saw:
            return {0.65F, 0.32F, 0.18F, 0.1F, 0.05F, 0.02F};
        case Wave::Chime:
            return {0.85F, 0.1F, 0, 0.14F};
        case Wave::Sine:
            break;
    }
    return {1};
}

/// One cycle of the wave, and its first sample again.
std::vector<float> CycleOf(Wave wave) {
    // The extra sample lets the interpolation in `AddNote` read one past the last index, 1023,
    // without wrapping.
    std::vector<float> cycle(CycleSamples + 1);
    float harmonic = 0;
    for (const float strength : HarmonicsOf(wave)) {
        harmonic += 1;
        for (int i = 0; i <= CycleSamples; ++i) {
            cycle[i] += strength * std::sin(Turn * harmonic * static_cast<float>(i) / CycleSamples);
        }
    }
    return cycle;
}

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

/// Adds a note that fills all of `out`, its release included.
void AddNote(const Voice& voice, const std::vector<float>& cycle, int pitch, std::span<float> out) {
    const float length = static_cast<float>(out.size()) / SampleRate;
    // Applied once per sample, this brings the level down to 1/e after `decay` seconds. A decay of
    // 0 or less keeps the level constant.
    const double fall = voice.decay > 0 ? std::exp(-1.0 / (voice.decay * SampleRate)) : 1;
    double level = voice.volume;
    float phase = 0;
    float phaseStep = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        if (i % PitchInterval == 0) {
            const float bend = voice.slide * time / length + voice.vibrato * std::sin(Turn * VibratoHertz * time);
            // Pitches are semitones from A4, and 12 of them double the frequency: without bend, 0
            // gives 440 Hz, 12 gives 880 Hz and -12 gives 220 Hz.
            phaseStep = HertzOfA4 * std::exp2((static_cast<float>(pitch) + bend) / 12) / SampleRate;
        }
        const float envelope = glm::smoothstep(0.0F, voice.attack, time) *
                               glm::smoothstep(0.0F, voice.release, length - time) * static_cast<float>(level);
        const float place = phase * CycleSamples;
        const auto index = static_cast<std::size_t>(place);
        out[i] += envelope * Lerp(cycle[index], cycle[index + 1], place - static_cast<float>(index));
        // Keeping only the fraction holds the phase below 1, and so the table index below 1024.
        phase = glm::fract(phase + phaseStep);
        level *= fall;
    }
}

void AddVoice(const Voice& voice, double beatSeconds, std::vector<float>& mix) {
    const std::vector<float> cycle = CycleOf(voice.wave);
    double beat = 0;
    for (const Phrase& phrase : voice.phrases) {
        for (const NoteList::Step& step : phrase.notes.steps) {
            const std::size_t first = SamplesIn(beat * beatSeconds);
            // The release rings on after the step, while `beat` advances by the beats alone, so it
            // overlaps the next step. At 120 beats a minute, one beat with a release of 0.25 fills
            // 0.75 s, or 33075 samples.
            const std::size_t count = SamplesIn(step.beats * beatSeconds + voice.release);
            mix.resize(std::max(mix.size(), first + count));
            for (const int pitch : step.pitches) {
                AddNote(voice, cycle, pitch, std::span(mix).subspan(first, count));
            }
            beat += step.beats;
        }
    }
}

} // namespace

std::vector<std::int16_t> Synthesize(const Sound& sound) {
    const double beatSeconds = 60.0 / sound.tempo;
    std::vector<float> mix;
    for (const Voice& voice : sound.voices) {
        AddVoice(voice, beatSeconds, mix);
    }
    if (sound.loop) {
        // The first voice sets the length of the loop, at least 1 so that the modulo is defined.
        // Whatever rings past the end is added to the start, where it would sound in the next
        // round: with a length of 100, sample 250 is added to sample 50.
        const std::size_t length = std::max<std::size_t>(SamplesIn(sound.voices.front().Beats() * beatSeconds), 1);
        for (std::size_t i = length; i < mix.size(); ++i) {
            mix[i % length] += mix[i];
        }
        mix.resize(length);
    }
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [](float value) {
        // Summed notes can exceed 1, which would not fit the 16-bit type without the clamp.
        return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * std::numeric_limits<std::int16_t>::max());
    });
    return samples;
}

} // namespace qa
