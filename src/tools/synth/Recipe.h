#pragma once
// A sound recipe: global settings and tracks of notes, as read from content/sound/*.json (the format is
// described in docs/sound-recipes.md). Parsing validates everything, so rendering cannot fail.
#include <optional>
#include <string>
#include <vector>

namespace synth {

enum class Instrument { Pluck, Mallet, Lead, Bass, Noise, Kick, Shaker };

// Shape of one track's voices. Every field has a default per instrument (InstrumentDefaults).
struct VoiceDef {
    Instrument instrument = Instrument::Pluck;
    double attack = 0.005;    // seconds to full level
    double release = 0.08;    // seconds from the note's end to silence
    double decay = 1.0;       // seconds for a struck/plucked tone to fall by 60 dB
    double cutoff = 2000;     // Hz, low-pass of the lead and the noise
    double brightness = 0.5;  // 0..1, how bright the pluck's excitation and the mallet's strike are
    double ratio = 1.0;       // mallet: modulator/carrier frequency ratio
    double index = 1.5;       // mallet: starting modulation index
    double sustain = 0.7;     // lead/bass: level held after the first decay, 0..1
    double vibrato = 0.0;     // lead: vibrato depth in semitones (5 Hz)
};
VoiceDef InstrumentDefaults(Instrument instrument);

struct Note {
    double beat = 0;    // start, in beats from the beginning
    double length = 1;  // in beats (the gate; the release sounds after it)
    int midi = 60;
    double velocity = 1;  // 0..1
};

struct Track {
    std::string name;
    VoiceDef voice;
    double volume = 0.8;  // 0..1
    double pan = 0;       // -1 left .. 1 right
    double echo = 0;      // 0..1, level of the echo added to the track
    double echoBeats = 0.75;
    double echoFeedback = 0.35;
    std::vector<Note> notes;  // rests are not kept
    int formPart = -1;        // index into Recipe::form of the part it plays in; -1 for the whole piece
};

// One entry of a piece's form: which section plays where, and how it was changed.
struct FormPart {
    std::string section;
    double startBeat = 0;
    double beats = 0;
    int transpose = 0;  // semitones added to every note of the section
};

struct Recipe {
    int sampleRate = 44100;
    int channels = 2;
    double tempo = 120;  // beats per minute
    int beatsPerBar = 4;
    std::optional<double> lengthSeconds;  // from bars/beats/seconds; else it ends with the last release
    bool loop = false;                    // tails past the end wrap onto the start, for seamless loops
    double peakDb = -3;                   // normalised peak, dB below full scale
    double quality = 0.3;                 // Ogg Vorbis encoder quality, -0.1..1
    std::vector<Track> tracks;            // whole-piece tracks first, then each form part's
    std::vector<FormPart> form;           // empty for a recipe without sections

    double secondsPerBeat() const { return 60.0 / tempo; }
};

struct RecipeResult {
    std::optional<Recipe> recipe;
    std::string error;  // "<file>: <field>: <what is wrong>" when recipe is empty
};

// `fileName` only names the source in messages.
RecipeResult ParseRecipe(const std::string& text, const std::string& fileName);
RecipeResult LoadRecipe(const std::string& path);

}  // namespace synth
