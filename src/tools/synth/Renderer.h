#pragma once
// Turns a parsed recipe into 16-bit samples: every note rendered, panned and mixed, loops wrapped,
// the whole normalised to the recipe's peak. Deterministic: one recipe, one result, on every run.
#include <cstdint>
#include <vector>

#include "tools/synth/Recipe.h"

namespace synth {

struct PcmAudio {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;  // interleaved, channels per frame

    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
    double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0; }
};

PcmAudio Render(const Recipe& recipe);

}  // namespace synth
