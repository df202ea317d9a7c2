#pragma once

#include <string_view>
#include <vector>

#include "engine/object/Enum.h"

namespace qa {

class ContentLibrary;
class Fields;

QA_ENUM(Wave, Sine, Triangle, Square, Saw, Chime);

/// Notes one after another: "C4 E4:2 -:0.5 | C4+Eb4+G4" is a beat of C, two of E, half a beat's rest and a chord.
/// Bar lines are only for the reader.
struct NoteList {
    struct Step {
        std::vector<int> pitches; ///< In semitones above A4; none for a rest.
        float beats = 1;
    };

    std::vector<Step> steps;
};

void ParseText(std::string_view text, NoteList& notes);

struct Phrase {
    NoteList notes;

    void Describe(Fields& fields);
};

/// One instrument and what it plays. Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    float volume = 0.2F;
    float attack = 0.005F;
    /// The time in which a note falls to about a third; 0 holds it.
    float decay = 0;
    /// How long a note takes to die away after its beats are over.
    float release = 0.05F;
    /// In semitones: how far each note glides over its length, and how far it trembles.
    float slide = 0;
    float vibrato = 0;
    std::vector<Phrase> phrases;

    void Describe(Fields& fields);
    double Beats() const;
};

/// A `<sound>` of the content folder: voices that play together.
struct Sound {
    static constexpr std::string_view Kind = "sound";

    /// Throws `BadValue` for an unknown id and `ContentError` for a mistake in the sound.
    static Sound Load(const ContentLibrary& content, std::string_view id);

    /// Beats a minute.
    float tempo = 120;
    /// What rings on past the last beat is heard at the start.
    bool loop = false;
    std::vector<Voice> voices;

    void Describe(Fields& fields);
};

} // namespace qa
