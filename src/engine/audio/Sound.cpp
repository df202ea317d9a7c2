/*
 * Reads sounds from content and checks them before they are synthesised. Load expands the
 * definition and fills the record through the Describe methods; note text goes through ParseText,
 * ParseStep and ParsePitch. Validate then checks each voice by itself and against the first.
 */
#include "engine/audio/Sound.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"

namespace qa {

namespace {

/// Each letter stands at its semitone within the octave.
constexpr std::string_view Scale = "C D EF G A B";
// A4 counted in semitones from C0: four octaves of 12, and A at index 9 of the scale.
constexpr int SemitonesToA4 = 4 * 12 + 9;
constexpr int HighestOctave = 8;
constexpr double LongestSeconds = 600;
constexpr float LongestRelease = 10;
constexpr float WidestBend = 24;
// Beats are summed from floats, so written fractions may miss slightly: 0.3333 three times gives
// 0.9999, which still matches 1.
constexpr double BeatTolerance = 1e-3;

// The first character is the letter, the last the octave, and what lies between the accidental.
// Bb5 gives 5 * 12 + 11 - 1 - 57 = 13, C4 gives -9. A lone letter gets octave -1 and is refused.
int ParsePitch(std::string_view name) {
    const std::size_t letter = name.empty() ? std::string_view::npos : Scale.find(name.front());
    const std::string_view accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    const int octave = name.size() >= 2 ? name.back() - '0' : -1;
    if (letter == std::string_view::npos || octave < 0 || octave > HighestOctave ||
        (!accidental.empty() && accidental != "#" && accidental != "b")) {
        throw BadValue(fmt::format("\"{}\" is not a note like C4, F#3 or Bb5", name));
    }
    const int shift = static_cast<int>(accidental == "#") - static_cast<int>(accidental == "b");
    return octave * static_cast<int>(Scale.size()) + static_cast<int>(letter) + shift - SemitonesToA4;
}

NoteList::Step ParseStep(std::string_view word) {
    NoteList::Step step;
    const std::size_t colon = word.find(':');
    if (colon != std::string_view::npos) {
        // An unreadable number becomes 0 and so fails the same check as a written 0.
        step.beats = ParseFloat(word.substr(colon + 1)).value_or(0);
        if (step.beats <= 0) {
            throw BadValue(fmt::format("\"{}\" needs a number of beats above 0 after its colon", word));
        }
    }
    // Without a colon `substr` takes the whole word. A rest keeps its beats but gets no pitches.
    if (const std::string_view chord = word.substr(0, colon); chord != "-") {
        for (const std::string_view name : Split(chord, '+')) {
            step.pitches.push_back(ParsePitch(name));
        }
    }
    return step;
}

void Validate(const Sound& sound, const Voice& voice, SourceLocation where) {
    if (voice.phrases.empty()) {
        throw ContentError(where, "a voice needs a phrase");
    }
    if (voice.attack <= 0 || voice.release <= 0 || voice.release > LongestRelease || voice.decay < 0) {
        throw ContentError(where, fmt::format("attack must be above 0, release above 0 and at most {}, decay 0 or more",
                                              LongestRelease));
    }
    if (std::abs(voice.slide) > WidestBend || std::abs(voice.vibrato) > WidestBend) {
        throw ContentError(where, fmt::format("slide and vibrato must be within {} semitones", WidestBend));
    }
    // At a tempo of 120, 1200 beats take 600 seconds and just pass.
    if (voice.Beats() * 60 / sound.tempo > LongestSeconds) {
        throw ContentError(where, fmt::format("a voice cannot play longer than {} seconds", LongestSeconds));
    }
    // The first voice sets the length of the loop; another of different length would drift against
    // it or be cut.
    if (const double beats = sound.voices.front().Beats();
        sound.loop && std::abs(voice.Beats() - beats) > BeatTolerance) {
        throw ContentError(where, fmt::format("this voice has {} beats, but the loop has {}", voice.Beats(), beats));
    }
}

} // namespace

void ParseText(std::string_view text, NoteList& notes) {
    notes.steps.clear();
    for (const std::string_view word : SplitWords(text)) {
        if (word != "|") {
            notes.steps.push_back(ParseStep(word));
        }
    }
    // Bar lines alone count as empty, whereas a single rest is a step and passes.
    if (notes.steps.empty()) {
        throw BadValue("there are no notes");
    }
}

void Phrase::Describe(Fields& fields) {
    fields.Required("notes", notes);
}

void Voice::Describe(Fields& fields) {
    fields("wave", wave);
    fields("volume", volume);
    fields("attack", attack);
    fields("decay", decay);
    fields("release", release);
    fields("slide", slide);
    fields("vibrato", vibrato);
    fields("phrase", phrases);
}

// Phrases follow one another, so their steps add up; a chord is one step and counts once.
double Voice::Beats() const {
    double beats = 0;
    for (const Phrase& phrase : phrases) {
        for (const NoteList::Step& step : phrase.notes.steps) {
            beats += step.beats;
        }
    }
    return beats;
}

void Sound::Describe(Fields& fields) {
    fields("tempo", tempo);
    fields("loop", loop);
    fields("voice", voices);
}

Sound Sound::Load(const ContentLibrary& content, std::string_view id) {
    const Element element = content.Expand(Kind, id);
    auto sound = LoadRecord<Sound>(element);
    // Has to precede Validate, which divides by the tempo and takes the first voice.
    if (sound.tempo <= 0 || sound.voices.empty()) {
        throw ContentError(element.where, "a sound needs a tempo above 0 and a voice");
    }
    for (std::size_t i = 0; i < sound.voices.size(); ++i) {
        // Pairs voices with child elements by index, so that an error points at its voice. This
        // needs the voices to be the sole children, in order.
        Validate(sound, sound.voices[i], element.children[i].where);
    }
    return sound;
}

} // namespace qa
