#pragma once
// A moving collider's neighbourhood: the colliders on the ground (they never move) whose bounds met
// its reach, a box a little wider than its pieces that it has not left since. Walking the broad phase
// at every step is what costs; a collider walking through town gathers its neighbours again only
// when it leaves the box, and a collider placed on the ground joins the neighbourhoods it falls in.
#include <box2d/b2_collision.h>

#include <vector>

namespace engine::physics {

struct PhysicsSlots;

// One collider of a neighbourhood, with its bounds as they were when it was placed.
struct Neighbour {
    int slot;
    b2AABB box;  // around all its pieces
};

class Neighbourhoods {
  public:
    explicit Neighbourhoods(PhysicsSlots& slots) : slots_(slots) {}

    // The ground colliders around a moving collider whose slack-grown pieces lie within `bounds`;
    // gathered again when `bounds` leaves the collider's reach. Some may have left the world or the
    // ground since: callers check each slot.
    const std::vector<Neighbour>& NeighboursOf(int slot, const b2AABB& bounds);
    // A collider just placed on the ground joins (or updates its bounds in) every reach it meets.
    void NoteOnGround(int slot);

  private:
    void Gather(int slot, const b2AABB& bounds);

    PhysicsSlots& slots_;
    std::vector<int> withReach_;  // colliders that keep a neighbourhood (some may have lost it)
    std::vector<int> gathered_;   // scratch
};

}  // namespace engine::physics
