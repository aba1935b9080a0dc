/*
 * Turns note text into MIDI numbers and MIDI numbers into frequencies, with no state between
 * calls; text with anything before or after the note gives nothing rather than a near match.
 */
#include "tools/synth/NoteName.h"

#include <cmath>

namespace synth {

std::optional<int> ParseNoteName(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    // Semitones above the C of the same octave; octaves turn over at C, so A and B are 9 and 11.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter >= 'a' && letter <= 'g') letter = char(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= name.size()) return std::nullopt;
    bool negative = false;
    if (name[i] == '-') {
        negative = true;
        ++i;
    }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    int octave = name[i] - '0';
    if (negative) {
        if (octave != 1) return std::nullopt;
        octave = -1;
    }
    // A4 is (4 + 1) * 12 + 9 = 69. Cb4 drops to 59, and Cb-1 gives -1, which the next check
    // refuses.
    int midi = (octave + 1) * 12 + semitone;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

bool IsRestName(std::string_view name) {
    return name == "r" || name == "-" || name == "rest";
}

double NoteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace synth
