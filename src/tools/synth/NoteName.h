#pragma once
// Note names as recipes write them: a letter A-G, an optional '#' or 'b', an octave -1..9 ("C4" is
// middle C, "A4" is 440 Hz).
#include <optional>
#include <string_view>

namespace synth {

// MIDI note number of a name, or nothing when it is not a note name.
std::optional<int> ParseNoteName(std::string_view name);
// True for the ways a recipe writes a rest: "r", "-", "rest".
bool IsRestName(std::string_view name);
// Equal temperament, A4 = 440 Hz.
double NoteFrequency(int midiNote);

}  // namespace synth
