#pragma once
// Where a collider's object stands as the physics world sees it: world position, rotation and the
// absolute lossy scale, and the conversions between the engine's vectors and Box2D's.
#include <box2d/b2_math.h>

#include <numbers>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;  // objects turn in degrees, Box2D in radians

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

struct Pose {
    Vec2 position;
    float degrees = 0;
    Vec2 scale{1, 1};  // absolute: a mirrored object's pieces keep their size
    bool operator==(const Pose&) const = default;
};

// Every collider is posed twice a step, so position, rotation and scale come from one walk up the
// parent chain; the arithmetic is the object's own (position(), rotation(), lossyScale()), in the
// same order, so a pose equals what those return.
Pose PoseOf(const GameObject& g);

}  // namespace engine::physics
