#pragma once
// One clip of a controller: a length, a loop flag, keyed tracks and events. Plain data, built and
// checked by AnimatorController's loader; the Animator samples it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

// What a track drives. Sprite, Color and Alpha act on the target's SpriteRenderer (ignored without
// one); the others on the target object itself.
enum class TrackProperty : uint8_t { Sprite, Position, Scale, Rotation, Color, Alpha, Active };

enum class Interpolation : uint8_t { Step, Linear };

using KeyValue = std::array<float, 4>;

struct AnimationTrack {
    TrackProperty property = TrackProperty::Position;
    Interpolation interpolation = Interpolation::Step;
    std::string path;              // child path from the animated object; empty = the object itself
    int components = 1;            // floats per key that matter (position: 2 keeps z, 3 sets it)
    std::vector<float> times;      // seconds, strictly increasing, within [0, clip length]
    std::vector<KeyValue> values;  // one per time; sprite: [0] = picture index (-1 = none); active: 0/1

    // The value at `t` seconds: held before the first and after the last key; between keys held
    // (Step) or blended (Linear).
    KeyValue Sample(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds, > 0
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;      // sorted by time (file order among equal times)
    std::optional<AnimationEvent> endEvent;  // once at the end of every pass
};

}  // namespace engine
