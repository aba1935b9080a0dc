#include "engine/physics/PointHits.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::physics {

namespace {

// Half the side of the box asked for around the point: any small box will do, since every piece
// that covers the point has bounds that meet it, and TestPoint decides.
constexpr float kProbe = 1e-3f;

std::tuple<int, int, int, float> SortKey(const Collider& c) {
    // Matches the renderer: higher layer, then higher order, then lower y is drawn later.
    const SpriteRenderer* r = c.gameObject()->GetComponentInParent<SpriteRenderer>();
    if (!r) return {0, 0, 0, 0};
    return {1, r->sortingLayer, r->orderInLayer, -r->gameObject()->position().y};
}

}  // namespace

std::vector<Collider*> PointHits(PhysicsSlots& slots, Vec2 world, const PointQuery& query) {
    std::vector<int> hits;
    SlotGather g;
    g.out = &hits;
    b2AABB box;
    box.lowerBound = {world.x - kProbe, world.y - kProbe};
    box.upperBound = {world.x + kProbe, world.y + kProbe};
    slots.world.QueryAABB(&g, box);
    // Triggers on bodies of their own are not in the broad phase.
    slots.GatherMoving();
    for (const MovingBounds& mv : slots.moving)
        if (MeetsAnyOf(mv.box, &box, 1) && !slots.InTree(slots.colliders[mv.slot])) hits.push_back(mv.slot);
    // By slot, each once (a collider of several pieces may be hit more than once).
    std::vector<int> inside;
    for (int slot : hits) {
        const ColliderSlot& s = slots.colliders[slot];
        const Collider* c = s.collider;
        if (std::find(inside.begin(), inside.end(), slot) != inside.end()) continue;
        if (!query.includeTriggers && c->isTrigger()) continue;
        if (!query.tag.empty() && c->gameObject()->tag() != query.tag) continue;
        bool in = false;
        for (int i = 0; i < s.fixtureCount && !in; ++i) in = s.fixtures[i]->TestPoint(ToB2(world));
        if (in) inside.push_back(slot);
    }
    // Ties keep the newer collider in front, like a sprite added later.
    std::stable_sort(inside.begin(), inside.end(), [&](int a, int b) {
        auto ka = SortKey(*slots.colliders[a].collider), kb = SortKey(*slots.colliders[b].collider);
        if (ka != kb) return ka > kb;
        return slots.colliders[a].serial > slots.colliders[b].serial;
    });
    std::vector<Collider*> out;
    out.reserve(inside.size());
    for (int slot : inside) out.push_back(slots.colliders[slot].collider);
    return out;
}

}  // namespace engine::physics
