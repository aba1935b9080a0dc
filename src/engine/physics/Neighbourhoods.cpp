#include "engine/physics/Neighbourhoods.h"

#include <algorithm>

#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PieceBoxes.h"

namespace engine::physics {

namespace {

// How much wider than its pieces a reach is: the cat (2 units a second) walks half a second or more
// before it gathers again, and the box still holds only the few walls and items around it.
constexpr float kReach = 1.0f;

}  // namespace

const std::vector<Neighbour>& Neighbourhoods::NeighboursOf(int slot, const b2AABB& bounds) {
    const ColliderSlot& s = slots_.colliders[slot];
    if (!s.hasReach || !Inside(bounds, s.reach)) Gather(slot, bounds);
    return slots_.colliders[slot].nearby;
}

void Neighbourhoods::NoteOnGround(int slot) {
    std::vector<ColliderSlot>& colliders = slots_.colliders;
    const ColliderSlot& s = colliders[slot];
    if (s.fixtureCount == 0) return;
    const b2AABB box = Around(s.tight, s.fixtureCount);
    std::erase_if(withReach_, [&](int y) { return !colliders[y].hasReach; });
    for (int y : withReach_) {
        if (!Meet(colliders[y].reach, box)) continue;
        std::vector<Neighbour>& near = colliders[y].nearby;
        auto it = std::find_if(near.begin(), near.end(), [&](const Neighbour& n) { return n.slot == slot; });
        if (it == near.end())
            near.push_back({slot, box});
        else
            it->box = box;
    }
}

void Neighbourhoods::Gather(int slot, const b2AABB& bounds) {
    std::vector<ColliderSlot>& colliders = slots_.colliders;
    ColliderSlot& s = colliders[slot];
    s.reach = Grown(bounds, kReach);
    gathered_.clear();
    SlotGather g;
    g.out = &gathered_;
    slots_.world.QueryAABB(&g, s.reach);
    std::sort(gathered_.begin(), gathered_.end());
    gathered_.erase(std::unique(gathered_.begin(), gathered_.end()), gathered_.end());
    s.nearby.clear();
    for (int c : gathered_)
        if (!slots_.Mobile(colliders[c]) && colliders[c].fixtureCount > 0)
            s.nearby.push_back({c, Around(colliders[c].tight, colliders[c].fixtureCount)});
    if (!s.hasReach && std::find(withReach_.begin(), withReach_.end(), slot) == withReach_.end())
        withReach_.push_back(slot);
    s.hasReach = true;
}

}  // namespace engine::physics
