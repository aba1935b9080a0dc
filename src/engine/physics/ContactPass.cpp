/*
 * Turns the bodies' current transforms into begun and ended contacts. Run takes over the dirty
 * list, files the moving colliders' bounds in the grid, then visits each due slot: Candidates
 * narrows the field, MayPair filters it, a kept gap or Separation decides, and the difference from
 * the partner list becomes events. Partner lists are symmetric, so one visit updates both sides,
 * while gaps belong to the visited collider alone. The candidate and gap lists stay in ascending
 * slot order, which the merge and the binary search depend on.
 */
#include "engine/physics/ContactPass.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <limits>

#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PieceVerdict.h"
#include "engine/physics/TriggerEvents.h"

namespace engine::physics {

namespace {

// What b2TestOverlap itself counts as overlapping, so the distance routine's answer stays Box2D's.
constexpr float kTouchingDistance = 10.0f * b2_epsilon;
// A kept gap must beat the moves since by this much: well above the distance routine's rounding.
constexpr float kGapSlack = 1e-3f;
// MovedSince's answer when either collider turned: no distance kept across a turn holds.
constexpr float kTurned = -1;

// Whether a kept gap was measured between these very shapes.
bool SameShapes(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) {
    // The visited collider's own serial needs no check, since its gaps are wiped with its slot
    // when it leaves the world.
    return g.serial == b.serial && g.shapeSelf == a.shapeVersion && g.shapeOther == b.shapeVersion;
}

}  // namespace

void ContactPass::Run() {
    // The dirty colliders and those riding moving bodies, in slot order as a walk over all would go.
    std::vector<int>& due = slots_.dirtySlots;
    for (int c : slots_.MobileSlots())
        if (slots_.RidesMovingBody(slots_.colliders[c])) due.push_back(c);
    std::sort(due.begin(), due.end());
    // A slot can be both dirty and riding a moving body; it is visited once.
    due.erase(std::unique(due.begin(), due.end()), due.end());
    // After the swap, a slot marked dirty during the loop goes into the emptied list for the next
    // pass and leaves this iteration undisturbed.
    updating_.swap(due);
    due.clear();
    // The grid stores indices into this list, so it is gathered first and must not change until
    // the loop ends.
    slots_.GatherMoving();
    grid_.Build(slots_.moving);
    for (int i : updating_) {
        ColliderSlot& s = slots_.colliders[i];
        // A collider removed after it was marked leaves its slot number in the list, hence the
        // second look.
        if (s.collider && (s.dirty || slots_.RidesMovingBody(s))) UpdateContacts(i);
    }
}

void ContactPass::DropContacts(int slot) {
    std::vector<ColliderSlot>& colliders = slots_.colliders;
    ColliderSlot& s = colliders[slot];
    for (int p : s.partners) {
        // Each contact is held by both partners but counted once.
        std::erase(colliders[p].partners, slot);
        --contacts_;
    }
    s.partners.clear();
}

void ContactPass::UpdateContacts(int slot) {
    std::vector<ColliderSlot>& colliders = slots_.colliders;
    ColliderSlot& s = colliders[slot];
    const PieceBoxes boxes = slots_.BoxesOf(s);
    Candidates(slot, boxes);
    // Keep the touching candidates; remember how far the others were. Both lists are in slot order.
    newGaps_.clear();
    // Candidates are compacted in place: kept never passes the read position. The old index only
    // moves forward, as both lists ascend.
    size_t kept = 0, old = 0;
    const b2Transform& self = slots_.BodyOf(s)->GetTransform();
    for (int c : candidates_) {
        if (c == slot) continue;
        const ColliderSlot& o = colliders[c];
        if (!MayPair(s, o)) continue;
        while (old < s.gaps.size() && s.gaps[old].other < c) ++old;
        const Gap* known = old < s.gaps.size() && s.gaps[old].other == c ? &s.gaps[old] : nullptr;
        if (known && StillApart(s, o, *known)) {
            // The gap is copied with its original transforms, so movement is measured from the
            // last exact test and small steps cannot creep past it.
            newGaps_.push_back(*known);
            continue;
        }
        if (known && StillTouching(s, o, *known)) {
            newGaps_.push_back(*known);
            candidates_[kept++] = c;
            continue;
        }
        Gap& g = newGaps_.emplace_back();
        // The cache holds vertex indices of the shapes it came from, so other shapes must start
        // cold.
        if (known && SameShapes(s, o, *known))
            g.simplex = known->simplex;
        else
            g.simplex.count = 0;
        const float d = Separation(s, boxes, o, g.simplex, g.depth);
        g.other = c;
        g.serial = o.serial;
        g.shapeSelf = s.shapeVersion;
        g.shapeOther = o.shapeVersion;
        g.self = self;
        g.otherXf = slots_.BodyOf(o)->GetTransform();
        g.distance = d;
        if (d > 0) continue;
        candidates_[kept++] = c;
    }
    candidates_.resize(kept);
    // Colliders that were not candidates this time lose their remembered gap here.
    s.gaps.swap(newGaps_);
    // Ended: partners no longer among the candidates.
    for (size_t k = 0; k < s.partners.size();) {
        int p = s.partners[k];
        if (std::binary_search(candidates_.begin(), candidates_.end(), p)) {
            ++k;
            continue;
        }
        s.partners.erase(s.partners.begin() + static_cast<std::ptrdiff_t>(k));
        std::erase(colliders[p].partners, slot);
        --contacts_;
        events_.Ended(slot, p);
    }
    for (int c : candidates_) {
        // When both colliders are visited in one pass, the first visit fills both lists, so the
        // second finds the partner here and reports nothing twice.
        if (std::find(s.partners.begin(), s.partners.end(), c) != s.partners.end()) continue;
        s.partners.push_back(c);
        colliders[c].partners.push_back(slot);
        ++contacts_;
        events_.Began(slot, c);
    }
    s.dirty = false;
}

void ContactPass::Candidates(int slot, const PieceBoxes& boxes) {
    std::vector<ColliderSlot>& colliders = slots_.colliders;
    ColliderSlot& s = colliders[slot];
    candidates_.clear();
    // Without pieces there are no candidates, so UpdateContacts ends every contact it still had.
    if (s.fixtureCount == 0) return;
    b2AABB near[Collider::MAX_SHAPES];
    for (int i = 0; i < s.fixtureCount; ++i) near[i] = Grown(boxes.box[i], kSlack);
    if (!slots_.Mobile(s)) {
        // A collider on the ground asks the broad phase, and the moving triggers kept out of it.
        SlotGather g;
        g.out = &candidates_;
        b2AABB around = near[0];
        for (int i = 0; i < s.fixtureCount; ++i) {
            slots_.world.QueryAABB(&g, near[i]);
            around.Combine(near[i]);
        }
        grid_.Near(around, nearMoving_);
        for (int k : nearMoving_) {
            const MovingBounds& m = slots_.moving[size_t(k)];
            if (m.slot != slot && MeetsAnyOf(m.box, near, s.fixtureCount) &&
                !slots_.InTree(colliders[m.slot]))
                candidates_.push_back(m.slot);
        }
    } else {
        // A moving one looks through its neighbourhood and the moving colliders near it, which
        // saves the tree walk at every step.
        b2AABB bounds = Grown(boxes.box[0], kSlack);
        for (int i = 1; i < s.fixtureCount; ++i) bounds.Combine(Grown(boxes.box[i], kSlack));
        for (const Neighbour& n : slots_.neighbourhoods.NeighboursOf(slot, bounds)) {
            if (!Meet(bounds, n.box) || (s.fixtureCount > 1 && !MeetsAnyOf(n.box, near, s.fixtureCount)))
                continue;
            const ColliderSlot& o = colliders[n.slot];
            // The remembered list may name emptied slots or colliders that have since become
            // mobile; the latter come from the grid below.
            if (o.collider && !slots_.Mobile(o)) candidates_.push_back(n.slot);
        }
        grid_.Near(bounds, nearMoving_);
        for (int k : nearMoving_) {
            const MovingBounds& m = slots_.moving[size_t(k)];
            if (m.slot != slot && MeetsAnyOf(m.box, near, s.fixtureCount)) candidates_.push_back(m.slot);
        }
    }
    // The tree can report a collider once per piece, so duplicates are removed as well.
    std::sort(candidates_.begin(), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
}

float ContactPass::Separation(const ColliderSlot& a, const PieceBoxes& aBoxes, const ColliderSlot& b,
                              b2SimplexCache& simplex, float& depth) const {
    const b2Transform& xa = slots_.BodyOf(a)->GetTransform();
    const b2Transform& xb = slots_.BodyOf(b)->GetTransform();
    const PieceBoxes bBoxes = slots_.BoxesOf(b);
    float best = std::numeric_limits<float>::max();
    depth = 0;
    for (int i = 0; i < a.fixtureCount; ++i)
        for (int j = 0; j < b.fixtureCount; ++j) {
            // Most pairs the broad phase offers lie within its margin of each other without
            // touching; the pieces' bounds rule those out before any exact test.
            if (const float g = BoxGap(aBoxes.box[i], bBoxes.box[j]); g > kSlack) {
                // Bounds are never farther apart than their pieces, so this can only understate
                // the distance, which at worst brings the next exact test sooner.
                best = std::min(best, g);
                continue;
            }
            const b2Shape* sa = a.fixtures[i]->GetShape();
            const b2Shape* sb = b.fixtures[j]->GetShape();
            float measured = 0;
            const PieceVerdict v = JudgePieces(sa, xa, sb, xb, measured);
            if (v == PieceVerdict::Touching) {
                depth = measured;
                // One touching pair of pieces settles the whole collider, so the remaining pairs
                // are skipped.
                return 0;
            }
            if (v == PieceVerdict::Apart) {
                best = std::min(best, measured);
                continue;
            }
            b2DistanceInput in;
            in.proxyA.Set(sa, 0);
            in.proxyB.Set(sb, 0);
            in.transformA = xa;
            in.transformB = xb;
            in.useRadii = true;
            b2DistanceOutput out;
            b2SimplexCache cold;
            cold.count = 0;
            b2Distance(&out, i == 0 && j == 0 ? &simplex : &cold, &in);
            // Depth stays 0 here, so StillTouching will keep this contact only while neither body
            // moves.
            if (out.distance < kTouchingDistance) return 0;
            best = std::min(best, out.distance);
        }
    return best;
}

bool ContactPass::MayPair(const ColliderSlot& a, const ColliderSlot& b) const {
    if (!a.trigger && !b.trigger) return false;
    if (a.object == b.object) return false;
    // Slot -1 means no Rigidbody, so two colliders without one are not taken for riders of the
    // same body.
    if (a.bodySlot >= 0 && a.bodySlot == b.bodySlot) return false;
    return slots_.Movable(a) || slots_.Movable(b);
}

float ContactPass::MovedSince(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const {
    const b2Transform& xa = slots_.BodyOf(a)->GetTransform();
    const b2Transform& xb = slots_.BodyOf(b)->GetTransform();
    if (xa.q.s != g.self.q.s || xa.q.c != g.self.q.c || xb.q.s != g.otherXf.q.s || xb.q.c != g.otherXf.q.c)
        return kTurned;
    // Straight-line shifts add up to the most the two can have closed in: 0.3 and 0.15 give 0.45,
    // whatever the directions.
    return (xa.p - g.self.p).Length() + (xb.p - g.otherXf.p).Length();
}

bool ContactPass::StillApart(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const {
    if (g.distance <= 0 || !SameShapes(a, b, g)) return false;
    const float moved = MovedSince(a, b, g);
    // With a gap of 0.5, moves totalling 0.45 stay under 0.499 and skip the test; 0.5 forces a new
    // one. A turn, being negative, fails the first check.
    return moved >= 0 && moved < g.distance - kGapSlack;
}

bool ContactPass::StillTouching(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const {
    if (g.distance > 0 || !SameShapes(a, b, g)) return false;
    const float moved = MovedSince(a, b, g);
    // The exact zero covers overlaps of unknown depth, which the second test can never pass. With
    // depth 0.2, moves totalling 0.1 keep the contact, while 0.2 calls for a new test.
    return moved == 0 || (moved > 0 && moved < g.depth - kGapSlack);
}

}  // namespace engine::physics
