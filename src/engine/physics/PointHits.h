#pragma once
// The point query behind PhysicsWorld::OverlapPoint: the colliders under a world point, top-most
// first, drawn on top as the renderer would (sprite layer, order in layer, then lower y in front;
// colliders without a sprite on them or an ancestor lie behind sprites).
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
struct PointQuery;
}  // namespace engine

namespace engine::physics {

struct PhysicsSlots;

// The slots must be in sync with the transforms (PhysicsWorld::SyncTransforms).
std::vector<Collider*> PointHits(PhysicsSlots& slots, Vec2 world, const PointQuery& query);

}  // namespace engine::physics
