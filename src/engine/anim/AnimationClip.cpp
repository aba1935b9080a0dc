#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

KeyValue AnimationTrack::Sample(float t) const {
    // Tracks hold a handful of keys; a binary search keeps long cut-scene tracks just as cheap.
    auto it = std::upper_bound(times.begin(), times.end(), t);
    if (it == times.begin()) return values.front();
    size_t i = size_t(it - times.begin()) - 1;
    if (interpolation == Interpolation::Step || i + 1 >= times.size()) return values[i];
    float span = times[i + 1] - times[i];
    float f = (t - times[i]) / span;
    KeyValue out;
    for (size_t c = 0; c < out.size(); ++c) out[c] = values[i][c] + (values[i + 1][c] - values[i][c]) * f;
    return out;
}

}  // namespace engine
