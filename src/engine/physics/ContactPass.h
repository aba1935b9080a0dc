#pragma once
// After each step, the contacts pass finds which collider pairs began or stopped touching. Only the
// colliders that may have changed are visited: the dirty ones and those riding moving bodies. Each
// is tried against its candidates (the broad phase for a still collider; its neighbourhood and the
// moving colliders near it, found through a grid, for a moving one). A gap or overlap it remembers from the
// last pass may still settle a pair; otherwise the pieces' bounds, then their own shapes (PieceVerdict), and
// only when those cannot tell, Box2D's distance routine decide.
//
// Which pairs report: at least one of the two is a trigger, they are on different objects and
// bodies, and at least one can move.
#include <cstddef>
#include <vector>

#include "engine/physics/Gap.h"
#include "engine/physics/MovingGrid.h"
#include "engine/physics/PieceBoxes.h"

namespace engine::physics {

struct ColliderSlot;
struct PhysicsSlots;
class TriggerEvents;

class ContactPass {
  public:
    ContactPass(PhysicsSlots& slots, TriggerEvents& events) : slots_(slots), events_(events) {}

    // Re-tests the colliders that may have changed; the begun and ended contacts go to the events.
    void Run();
    // A collider leaving the world drops its contacts without events.
    void DropContacts(int slot);
    size_t count() const { return contacts_; }

  private:
    void UpdateContacts(int slot);
    // Every collider whose pieces may lie within kSlack of this one's, in slot order (`candidates_`).
    void Candidates(int slot, const PieceBoxes& boxes);
    // No more than the distance between the two colliders' pieces; 0 when they overlap (the overlap
    // answer is b2TestOverlap's). `simplex` warm-starts the first pieces' test (count 0: cold);
    // `depth` gets how much they overlap at least when they do (0 when that is not known).
    float Separation(const ColliderSlot& a, const PieceBoxes& aBoxes, const ColliderSlot& b,
                     b2SimplexCache& simplex, float& depth) const;
    // Everything but the overlap itself.
    bool MayPair(const ColliderSlot& a, const ColliderSlot& b) const;
    // How far the two have moved since the gap was measured, together; negative when either turned.
    float MovedSince(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const;
    // Whether a kept gap still proves the two apart.
    bool StillApart(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const;
    // Whether a kept overlap still holds: neither moved, or not as far as the overlap is deep.
    bool StillTouching(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const;

    PhysicsSlots& slots_;
    TriggerEvents& events_;
    size_t contacts_ = 0;
    std::vector<int> updating_;    // scratch: the colliders this pass visits
    std::vector<int> candidates_;  // scratch
    std::vector<Gap> newGaps_;     // scratch
    MovingGrid grid_;              // the moving colliders of this pass
    std::vector<int> nearMoving_;  // scratch: indices into the moving colliders
};

}  // namespace engine::physics
