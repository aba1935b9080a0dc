#pragma once
// The tight bounds of a collider's pieces, and the few box tests the contacts pass and the
// neighbourhoods make on them before any exact test.
#include <box2d/b2_collision.h>

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine::physics {

// One box per piece, in the order of the collider's fixtures.
struct PieceBoxes {
    b2AABB box[Collider::MAX_SHAPES];
};

inline bool Meet(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x &&
           a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
}

inline bool Inside(const b2AABB& inner, const b2AABB& outer) {
    return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
           inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}

inline b2AABB Grown(b2AABB box, float by) {
    box.lowerBound -= b2Vec2(by, by);
    box.upperBound += b2Vec2(by, by);
    return box;
}

inline bool MeetsAnyOf(const b2AABB& box, const b2AABB* near, int n) {
    for (int i = 0; i < n; ++i)
        if (Meet(near[i], box)) return true;
    return false;
}

// How far apart two bounds are along the axis that separates them most (<= 0 when they meet).
inline float BoxGap(const b2AABB& a, const b2AABB& b) {
    return std::max(std::max(b.lowerBound.x - a.upperBound.x, a.lowerBound.x - b.upperBound.x),
                    std::max(b.lowerBound.y - a.upperBound.y, a.lowerBound.y - b.upperBound.y));
}

// The box around the first `count` pieces (count >= 1).
inline b2AABB Around(const PieceBoxes& boxes, int count) {
    b2AABB box = boxes.box[0];
    for (int i = 1; i < count; ++i) box.Combine(boxes.box[i]);
    return box;
}

}  // namespace engine::physics
