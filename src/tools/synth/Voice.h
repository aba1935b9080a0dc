#pragma once
// One note of one instrument, rendered alone in mono. Every voice starts and ends at silence (short
// attack and release ramps at the least), so notes never click where they begin or stop.
#include <cstdint>
#include <vector>

#include "tools/synth/Recipe.h"

namespace synth {

// Samples for `gateSeconds` plus the voice's release, peak about `velocity`. `seed` makes the noise of
// plucks, rain and shakers repeatable: the same arguments always give the same samples.
std::vector<float> RenderVoice(const VoiceDef& voice, double frequency, double gateSeconds, double velocity,
                               int sampleRate, uint64_t seed);

// Shortest ramps any voice gets, in seconds: below these a note boundary can be heard as a click.
constexpr double kMinAttack = 0.002;
constexpr double kMinRelease = 0.005;

}  // namespace synth
