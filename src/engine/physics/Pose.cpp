/*
 * Folds an object's local position, rotation and scale through each ancestor, nearest parent
 * first, into a world pose.
 */
#include "engine/physics/Pose.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::physics {

Pose PoseOf(const GameObject& g) {
    Vec2 pos = g.localPosition().xy(), s = g.localScale();
    float degrees = g.localRotation();
    for (const GameObject* a = g.parent(); a; a = a->parent()) {
        const Vec2 as = a->localScale();
        // Scale, rotate, then translate: under a parent at (5, 0) with scale 2 and rotation 90,
        // local (1, 0) goes through (2, 0) and (0, 2) to (5, 2).
        Vec2 v{pos.x * as.x, pos.y * as.y};
        if (const float r = a->localRotation(); r != 0) {
            const float c = std::cos(r * kDegToRad), sn = std::sin(r * kDegToRad);
            v = {v.x * c - v.y * sn, v.x * sn + v.y * c};
        }
        pos = v + a->localPosition().xy();
        s = {s.x * as.x, s.y * as.y};
        degrees += a->localRotation();
    }
    return {pos, degrees, {std::fabs(s.x), std::fabs(s.y)}};
}

}  // namespace engine::physics
