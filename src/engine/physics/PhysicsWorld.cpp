#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PieceBoxes.h"
#include "engine/physics/PieceVerdict.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

// What Box2D 2.4 does with triggers, and why contacts are worked out here instead of in a contact
// listener (the checks live in tests/engine/physics/Box2dSensorTest.cpp):
//  - Two sensors do overlap-test each other, but only when one of the bodies is dynamic and awake:
//    b2Body::ShouldCollide refuses any pair without a dynamic body, so a kinematic (or hand-moved
//    static) cat never touches a static item at all.
//  - A listener's BeginContact comes one step late: the broad phase pairs up fixtures at the end of
//    a step and the narrow phase tests them at the start of the next one.
//  - The callbacks fire inside Step, where the game must not run.
// So Box2D only solves the solid bodies here (a filter keeps sensors out of its contact list
// entirely), and after each step the colliders that may have changed are tested against the broad
// phase with b2TestOverlap. Contacts then work for every body type, sensor against sensor included,
// appear in the step that made them, and are delivered once the world is consistent.

namespace engine {

using namespace physics;

namespace {

// A piece thinner than this (a hundredth of an art pixel at 100 pixels a unit) is a collider scaled
// to nothing: it is left out rather than handed to Box2D as a degenerate shape.
constexpr float kMinExtent = 1e-4f;
// Pieces of dynamic bodies weigh one per square unit: only how bodies push each other matters, and
// the cat is the only dynamic body the game makes.
constexpr float kDynamicDensity = 1.0f;
// What b2TestOverlap itself counts as overlapping, so the distance routine's answer stays Box2D's.
constexpr float kTouchingDistance = 10.0f * b2_epsilon;
// Box2D's recommended iteration counts; one dynamic body among still walls needs no more.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Half the side of the box asked for around a queried point: any small box will do, since every
// piece that covers the point has bounds that meet it, and TestPoint decides.
constexpr float kProbe = 1e-3f;
// A rectangle is shrunk by the solver's skin around every polygon and a hair more, so that a wall
// edge lying on a cell edge stays outside the cell.
constexpr float kRectSkin = b2_polygonRadius + 1e-4f;

}  // namespace

struct PhysicsWorld::Impl {
    using Boxes = PieceBoxes;
    // What a moving collider learnt of a candidate at its last exact test. When they were apart,
    // neither can reach the other before their moves since add up to that distance (a turn or new
    // shapes void it); either way the distance routine starts from where it ended (the same shapes only).
    struct Gap {
        int other;
        uint32_t serial, shapeSelf, shapeOther;
        b2Transform self, otherXf;
        float distance;          // 0: touching
        float depth;             // touching: they overlap at least this much (0: not known)
        b2SimplexCache simplex;  // for the first pieces of both; the others start cold
    };
    struct Neighbour {
        int slot;
        b2AABB box;  // around all its pieces
    };
    struct ColliderSlot {
        Collider* collider = nullptr;  // null: free slot
        uint32_t serial = 0;           // tells a reused slot from the one an event was made for
        int bodySlot = -1;             // the Rigidbody it rides, or -1 for its own body
        b2Body* ownBody = nullptr;     // null with bodySlot -1: its pieces lie on the shared ground
        b2Fixture* fixtures[Collider::MAX_SHAPES] = {};
        int fixtureCount = 0;
        Pose pose;             // last pose pushed (own body) or scale used (rigidbody)
        bool moved = false;    // its object has moved since it joined: it counts as movable
        bool dirty = false;    // contacts must be re-tested after the next step (in `dirtySlots`)
        bool queued = false;   // in `moved`: its pose is compared at the next sync
        std::vector<int> partners;  // slots it is touching now
        uint32_t shapeVersion = 0;  // counts fixture rebuilds, so a kept gap knows its shapes
        std::vector<Gap> gaps;      // by `other`: how far it was from candidates it did not touch
        // Copies of the collider's own fields, read for every candidate pair.
        const GameObject* object = nullptr;
        bool trigger = false;
        // A moving collider's neighbourhood: the colliders on the ground (they never move) whose
        // bounds met `reach`, a box around it that it has not left since.
        bool hasReach = false;
        b2AABB reach;
        std::vector<Neighbour> nearby;
        Boxes tight;  // BoxesOf, kept while bodySlot is -1
    };
    struct BodySlot {
        Rigidbody* rb = nullptr;
        b2Body* body = nullptr;
        Vec2 lastPosition;  // what the body and the object agreed on last
        float lastDegrees = 0;
    };
    struct Event {
        bool enter;
        int a, b;
        uint32_t serialA, serialB;
    };

    // Solid pairs only: sensors never enter Box2D's contact list (see the note at the top).
    struct SolidFilter : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            if (a->IsSensor() || b->IsSensor()) return false;
            return b2ContactFilter::ShouldCollide(a, b);
        }
    };

    b2World world{b2Vec2(0, 0)};  // no gravity: the town is seen from above
    SolidFilter filter;
    // Colliders that have not moved since they joined share this static body, their pieces placed
    // where they stand: Box2D walks every body several times a step, and a town is mostly walls that
    // never move. The first move gives a collider a body of its own.
    b2Body* ground = nullptr;
    std::vector<ColliderSlot> colliders;
    std::vector<int> freeColliders;
    std::vector<BodySlot> bodies;
    std::vector<int> freeBodies;
    uint32_t nextSerial = 0;
    size_t liveColliders = 0;
    size_t contacts = 0;
    std::vector<Event> events;
    std::vector<int> candidates;  // scratch
    std::vector<Gap> newGaps;     // scratch
    std::vector<int> dirtySlots;  // the colliders marked dirty, possibly some twice or no longer
    std::vector<int> updating;    // scratch
    std::vector<int> gathered;    // scratch
    std::vector<int> mobile;      // colliders on a body of their own or a Rigidbody's
    bool mobileStale = true;
    std::vector<int> withReach;  // colliders that keep a neighbourhood (some may have lost it)
    // Colliders whose object (or an ancestor) was moved, scaled or turned since the last sync; the
    // others keep their pose, and most of a town never moves.
    std::vector<int> moved;

    Impl() {
        world.SetContactFilter(&filter);
        b2BodyDef bd;
        bd.type = b2_staticBody;
        ground = world.CreateBody(&bd);
    }

    bool Movable(const ColliderSlot& s) const {
        if (s.bodySlot >= 0) return bodies[s.bodySlot].rb->bodyType() != BodyType::Static;
        return s.moved;
    }

    b2Body* BodyOf(const ColliderSlot& s) const {
        if (s.bodySlot >= 0) return bodies[s.bodySlot].body;
        return s.ownBody ? s.ownBody : ground;
    }

    void DestroyFixtures(ColliderSlot& s) {
        b2Body* body = BodyOf(s);
        for (int i = 0; i < s.fixtureCount; ++i)
            if (body) body->DestroyFixture(s.fixtures[i]);
        s.fixtureCount = 0;
    }

    void BuildFixtures(int slot) {
        ColliderSlot& s = colliders[slot];
        DestroyFixtures(s);
        ++s.shapeVersion;
        Collider& c = *s.collider;
        b2Body* body = BodyOf(s);
        Pose pose = PoseOf(*c.gameObject());
        s.pose.scale = pose.scale;
        ColliderShape shapes[Collider::MAX_SHAPES];
        int n = c.Shapes(shapes);
        bool dynamic = body->GetType() == b2_dynamicBody;
        if (s.ownBody && s.ownBody->IsEnabled() == c.isTrigger()) s.ownBody->SetEnabled(!c.isTrigger());
        // On the ground the pieces carry the pose their own body would have had.
        const bool placed = body == ground;
        const b2Transform place(ToB2(pose.position), b2Rot(pose.degrees * kDegToRad));
        for (int i = 0; i < n; ++i) {
            const ColliderShape& sh = shapes[i];
            Vec2 centre{sh.centre.x * pose.scale.x, sh.centre.y * pose.scale.y};
            if (placed) centre = FromB2(b2Mul(place, ToB2(centre)));
            b2PolygonShape poly;
            b2CircleShape circle;
            b2FixtureDef fd;
            if (sh.kind == ColliderShape::Kind::Box) {
                float hx = sh.halfSize.x * pose.scale.x, hy = sh.halfSize.y * pose.scale.y;
                if (hx < kMinExtent || hy < kMinExtent) continue;
                poly.SetAsBox(hx, hy, ToB2(centre), placed ? pose.degrees * kDegToRad : 0);
                fd.shape = &poly;
            } else {
                float r = sh.radius * std::max(pose.scale.x, pose.scale.y);
                if (r < kMinExtent) continue;
                circle.m_radius = r;
                circle.m_p = ToB2(centre);
                fd.shape = &circle;
            }
            fd.isSensor = c.isTrigger();
            fd.friction = 0;  // bodies slide along walls instead of sticking to them
            fd.restitution = 0;  // and stop at them instead of bouncing off
            fd.density = dynamic ? kDynamicDensity : 0.0f;
            fd.userData.pointer = static_cast<uintptr_t>(slot);
            s.fixtures[s.fixtureCount++] = body->CreateFixture(&fd);
        }
        s.trigger = c.isTrigger();
        if (s.bodySlot < 0) s.tight = ComputeBoxes(s);
        MarkDirty(slot);
        if (placed) NoteOnGround(slot);
    }

    bool Mobile(const ColliderSlot& s) const { return s.bodySlot >= 0 || s.ownBody; }
    void MarkDirty(int slot) {
        ColliderSlot& s = colliders[slot];
        if (s.dirty) return;
        s.dirty = true;
        dirtySlots.push_back(slot);
    }
    // The moving colliders and the bounds around their pieces as they stand now; made again at each
    // contacts pass and point query, as Rigidbody colliders move in every step.
    struct Moving {
        int slot;
        b2AABB box;
    };
    std::vector<Moving> moving;
    void GatherMoving() {
        moving.clear();
        for (int c : MobileSlots()) {
            const ColliderSlot& o = colliders[c];
            if (o.fixtureCount == 0) continue;
            moving.push_back({c, physics::Around(BoxesOf(o), o.fixtureCount)});
        }
    }
    const std::vector<int>& MobileSlots() {
        if (mobileStale) {
            mobile.clear();
            for (size_t i = 0; i < colliders.size(); ++i)
                if (colliders[i].collider && Mobile(colliders[i])) mobile.push_back(static_cast<int>(i));
            mobileStale = false;
        }
        return mobile;
    }
    bool RidesMovingBody(const ColliderSlot& s) const {
        return s.bodySlot >= 0 && bodies[s.bodySlot].rb->bodyType() != BodyType::Static;
    }

    static b2AABB Around(const ColliderSlot& s) { return physics::Around(s.tight, s.fixtureCount); }

    // A collider placed on the ground joins the neighbourhoods it reaches.
    void NoteOnGround(int slot) {
        const ColliderSlot& s = colliders[slot];
        if (s.fixtureCount == 0) return;
        const b2AABB box = Around(s);
        std::erase_if(withReach, [&](int y) { return !colliders[y].hasReach; });
        for (int y : withReach) {
            if (!Meet(colliders[y].reach, box)) continue;
            std::vector<Neighbour>& near = colliders[y].nearby;
            auto it =
                std::find_if(near.begin(), near.end(), [&](const Neighbour& n) { return n.slot == slot; });
            if (it == near.end())
                near.push_back({slot, box});
            else
                it->box = box;
        }
    }

    // Around a moving collider, a box this much wider than its pieces: it is gathered again only
    // once the collider leaves it. The cat (2 units a second) walks half a second or more before it
    // gathers again, and the box still holds only the few walls and items around it.
    static constexpr float kReach = 1.0f;
    void GatherReach(int slot, const b2AABB& bounds) {
        ColliderSlot& s = colliders[slot];
        s.reach = Grown(bounds, kReach);
        gathered.clear();
        Gather g;
        g.out = &gathered;
        world.QueryAABB(&g, s.reach);
        std::sort(gathered.begin(), gathered.end());
        gathered.erase(std::unique(gathered.begin(), gathered.end()), gathered.end());
        s.nearby.clear();
        for (int c : gathered)
            if (!Mobile(colliders[c]) && colliders[c].fixtureCount > 0)
                s.nearby.push_back({c, Around(colliders[c])});
        if (!s.hasReach && std::find(withReach.begin(), withReach.end(), slot) == withReach.end())
            withReach.push_back(slot);
        s.hasReach = true;
    }

    // A trigger on a body of its own is kept out of Box2D's broad phase: Box2D never pairs a sensor
    // (see the filter), yet it would search the tree around every moved one at every step. Such
    // colliders are found through the list of moving ones instead.
    bool InTree(const ColliderSlot& s) const { return BodyOf(s)->IsEnabled(); }

    // Every collider whose pieces may lie within the slack of this one's, in slot order. A collider
    // on the ground asks the broad phase; a moving one looks through its neighbourhood and the few
    // other moving colliders, which saves the tree walk at every step.
    void Candidates(int slot, const Boxes& boxes) {
        ColliderSlot& s = colliders[slot];
        candidates.clear();
        if (s.fixtureCount == 0) return;
        b2AABB near[Collider::MAX_SHAPES];
        for (int i = 0; i < s.fixtureCount; ++i) near[i] = Grown(boxes.box[i], kSlack);
        if (!Mobile(s)) {
            Gather g;
            g.out = &candidates;
            for (int i = 0; i < s.fixtureCount; ++i) world.QueryAABB(&g, near[i]);
            for (const Moving& m : moving)
                if (m.slot != slot && MeetsAnyOf(m.box, near, s.fixtureCount) && !InTree(colliders[m.slot]))
                    candidates.push_back(m.slot);
        } else {
            b2AABB bounds = Grown(boxes.box[0], kSlack);
            for (int i = 1; i < s.fixtureCount; ++i) bounds.Combine(Grown(boxes.box[i], kSlack));
            if (!s.hasReach || !Inside(bounds, s.reach)) GatherReach(slot, bounds);
            for (const Neighbour& n : s.nearby) {
                if (!Meet(bounds, n.box) || (s.fixtureCount > 1 && !MeetsAnyOf(n.box, near, s.fixtureCount)))
                    continue;
                const ColliderSlot& o = colliders[n.slot];
                if (o.collider && !Mobile(o)) candidates.push_back(n.slot);
            }
            for (const Moving& m : moving)
                if (m.slot != slot && MeetsAnyOf(m.box, near, s.fixtureCount)) candidates.push_back(m.slot);
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    }

    b2Body* MakeOwnBody(const GameObject& g) {
        b2BodyDef bd;
        Pose p = PoseOf(g);
        bd.type = b2_staticBody;
        bd.position = ToB2(p.position);
        bd.angle = p.degrees * kDegToRad;
        return world.CreateBody(&bd);
    }

    void DropContacts(int slot) {
        ColliderSlot& s = colliders[slot];
        for (int p : s.partners) {
            std::erase(colliders[p].partners, slot);
            --contacts;
        }
        s.partners.clear();
    }

    // Moves a collider between its own body and a Rigidbody's (or back with bodySlot = -1).
    void Attach(int slot, int bodySlot) {
        ColliderSlot& s = colliders[slot];
        DestroyFixtures(s);
        if (s.ownBody) {
            world.DestroyBody(s.ownBody);
            s.ownBody = nullptr;
        }
        s.bodySlot = bodySlot;
        mobileStale = true;
        if (bodySlot < 0) {
            if (s.moved) s.ownBody = MakeOwnBody(*s.collider->gameObject());
            s.pose = PoseOf(*s.collider->gameObject());
        }
        BuildFixtures(slot);
    }

    static b2BodyType TypeOf(BodyType t) {
        switch (t) {
            case BodyType::Static: return b2_staticBody;
            case BodyType::Kinematic: return b2_kinematicBody;
            case BodyType::Dynamic: return b2_dynamicBody;
        }
        return b2_staticBody;
    }

    void ApplySettings(BodySlot& b) {
        b.body->SetType(TypeOf(b.rb->bodyType()));
        b.body->SetFixedRotation(b.rb->fixedRotation());
        // Box2D reports nothing for a sleeping body, and the game relies on a resting cat noticing
        // things that appear on top of it.
        b.body->SetSleepingAllowed(false);
        b.body->SetAwake(true);
        b.body->SetGravityScale(0);
    }

    void QueueMoved(int slot) {
        ColliderSlot& s = colliders[slot];
        if (s.queued) return;
        s.queued = true;
        moved.push_back(slot);
    }

    void SyncColliders() {
        // In slot order, as a walk over every collider would go.
        std::sort(moved.begin(), moved.end());
        for (int i : moved) {
            ColliderSlot& s = colliders[i];
            s.queued = false;
            if (!s.collider) continue;
            Pose p = PoseOf(*s.collider->gameObject());
            if (s.bodySlot >= 0) {
                if (p.scale != s.pose.scale) BuildFixtures(i);
                continue;
            }
            if (p == s.pose) continue;
            const bool turnedOrMoved = p.position != s.pose.position || p.degrees != s.pose.degrees;
            if (!s.ownBody) {
                // Off the ground onto a body of its own (its own pose) at its first change: a
                // collider that changes once may well change again, and taking pieces off a body
                // that holds most of the town walks all of them. Only a move or turn makes it movable.
                DestroyFixtures(s);
                s.ownBody = MakeOwnBody(*s.collider->gameObject());
                mobileStale = true;
                if (turnedOrMoved) s.moved = true;
                BuildFixtures(i);
                s.pose = p;
                continue;
            }
            if (p.scale != s.pose.scale) BuildFixtures(i);
            if (turnedOrMoved) {
                s.ownBody->SetTransform(ToB2(p.position), p.degrees * kDegToRad);
                s.tight = ComputeBoxes(s);
                s.moved = true;
            }
            s.pose = p;
            MarkDirty(i);
        }
        moved.clear();
    }

    void SyncBodies() {
        for (BodySlot& b : bodies) {
            if (!b.rb) continue;
            const GameObject& g = *b.rb->gameObject();
            Vec2 pos = g.position().xy();
            float deg = g.rotation();
            if (pos == b.lastPosition && deg == b.lastDegrees) continue;
            b.body->SetTransform(ToB2(pos), deg * kDegToRad);
            b.lastPosition = pos;
            b.lastDegrees = deg;
        }
    }

    Boxes ComputeBoxes(const ColliderSlot& s) const {
        Boxes out;
        const b2Transform& xf = BodyOf(s)->GetTransform();
        for (int i = 0; i < s.fixtureCount; ++i) s.fixtures[i]->GetShape()->ComputeAABB(&out.box[i], xf, 0);
        return out;
    }
    // Kept for colliders without a Rigidbody (they move only in SyncColliders); worked out for the rest.
    Boxes BoxesOf(const ColliderSlot& s) const { return s.bodySlot < 0 ? s.tight : ComputeBoxes(s); }

    // No more than the distance between the two colliders' pieces; 0 when they overlap. The overlap
    // answer is b2TestOverlap's.
    // `simplex` warm-starts the first pieces' test (count 0: cold).
    // `depth` gets how much they overlap at least when they do (0 when that is not known).
    float Separation(const ColliderSlot& a, const Boxes& aBoxes, const ColliderSlot& b,
                     b2SimplexCache& simplex, float& depth) const {
        const b2Transform& xa = BodyOf(a)->GetTransform();
        const b2Transform& xb = BodyOf(b)->GetTransform();
        const Boxes bBoxes = BoxesOf(b);
        float best = std::numeric_limits<float>::max();
        depth = 0;
        for (int i = 0; i < a.fixtureCount; ++i)
            for (int j = 0; j < b.fixtureCount; ++j) {
                // Most pairs the broad phase offers lie within its margin of each other without
                // touching; the pieces' bounds rule those out before any exact test.
                if (const float g = BoxGap(aBoxes.box[i], bBoxes.box[j]); g > kSlack) {
                    best = std::min(best, g);
                    continue;
                }
                const b2Shape* sa = a.fixtures[i]->GetShape();
                const b2Shape* sb = b.fixtures[j]->GetShape();
                float measured = 0;
                const PieceVerdict v = JudgePieces(sa, xa, sb, xb, measured);
                if (v == PieceVerdict::Touching) {
                    depth = measured;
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
                if (out.distance < kTouchingDistance) return 0;
                best = std::min(best, out.distance);
            }
        return best;
    }

    // Everything but the overlap itself.
    bool MayPair(const ColliderSlot& a, const ColliderSlot& b) const {
        if (!a.trigger && !b.trigger) return false;
        if (a.object == b.object) return false;
        if (a.bodySlot >= 0 && a.bodySlot == b.bodySlot) return false;
        return Movable(a) || Movable(b);
    }

    // Whether a kept gap still proves the two apart.
    static bool SameShapes(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) {
        return g.serial == b.serial && g.shapeSelf == a.shapeVersion && g.shapeOther == b.shapeVersion;
    }
    // How far the two have moved since the gap was measured, together; negative when either turned.
    static constexpr float kTurned = -1;  // no distance kept across a turn holds
    float MovedSince(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const {
        const b2Transform& xa = BodyOf(a)->GetTransform();
        const b2Transform& xb = BodyOf(b)->GetTransform();
        if (xa.q.s != g.self.q.s || xa.q.c != g.self.q.c || xb.q.s != g.otherXf.q.s ||
            xb.q.c != g.otherXf.q.c)
            return kTurned;
        return (xa.p - g.self.p).Length() + (xb.p - g.otherXf.p).Length();
    }
    // A kept gap must beat the moves since by this much: well above the distance routine's rounding.
    static constexpr float kGapSlack = 1e-3f;
    bool StillApart(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const {
        if (g.distance <= 0 || !SameShapes(a, b, g)) return false;
        const float moved = MovedSince(a, b, g);
        return moved >= 0 && moved < g.distance - kGapSlack;
    }
    // Whether a kept overlap still holds: neither moved, or not as far as the overlap is deep.
    bool StillTouching(const ColliderSlot& a, const ColliderSlot& b, const Gap& g) const {
        if (g.distance > 0 || !SameShapes(a, b, g)) return false;
        const float moved = MovedSince(a, b, g);
        return moved == 0 || (moved > 0 && moved < g.depth - kGapSlack);
    }

    struct Gather : b2QueryCallback {
        std::vector<int>* out;
        bool ReportFixture(b2Fixture* f) override {
            out->push_back(static_cast<int>(f->GetUserData().pointer));
            return true;
        }
    };

    void UpdateContacts(int slot) {
        ColliderSlot& s = colliders[slot];
        const Boxes boxes = BoxesOf(s);
        Candidates(slot, boxes);
        // Keep the touching candidates; remember how far the others were. Both lists are in slot order.
        newGaps.clear();
        size_t kept = 0, old = 0;
        const b2Transform& self = BodyOf(s)->GetTransform();
        for (int c : candidates) {
            if (c == slot) continue;
            const ColliderSlot& o = colliders[c];
            if (!MayPair(s, o)) continue;
            while (old < s.gaps.size() && s.gaps[old].other < c) ++old;
            const Gap* known = old < s.gaps.size() && s.gaps[old].other == c ? &s.gaps[old] : nullptr;
            if (known && StillApart(s, o, *known)) {
                newGaps.push_back(*known);
                continue;
            }
            if (known && StillTouching(s, o, *known)) {
                newGaps.push_back(*known);
                candidates[kept++] = c;
                continue;
            }
            Gap& g = newGaps.emplace_back();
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
            g.otherXf = BodyOf(o)->GetTransform();
            g.distance = d;
            if (d > 0) continue;
            candidates[kept++] = c;
        }
        candidates.resize(kept);
        s.gaps.swap(newGaps);
        // Ended: partners no longer among the candidates.
        for (size_t k = 0; k < s.partners.size();) {
            int p = s.partners[k];
            if (std::binary_search(candidates.begin(), candidates.end(), p)) { ++k; continue; }
            s.partners.erase(s.partners.begin() + static_cast<std::ptrdiff_t>(k));
            std::erase(colliders[p].partners, slot);
            --contacts;
            events.push_back({false, slot, p, s.serial, colliders[p].serial});
        }
        for (int c : candidates) {
            if (std::find(s.partners.begin(), s.partners.end(), c) != s.partners.end()) continue;
            s.partners.push_back(c);
            colliders[c].partners.push_back(slot);
            ++contacts;
            events.push_back({true, slot, c, s.serial, colliders[c].serial});
        }
        s.dirty = false;
    }

    bool Valid(int slot, uint32_t serial) const {
        return slot < static_cast<int>(colliders.size()) && colliders[slot].collider && colliders[slot].serial == serial;
    }

    void Deliver() {
        // Callbacks may hide objects or resize colliders; each event is checked again before it goes
        // out, and new events wait for the next step.
        std::vector<Event> batch;
        batch.swap(events);
        std::vector<Behaviour*> targets;
        for (const Event& e : batch) {
            for (int side = 0; side < 2; ++side) {
                int self = side == 0 ? e.a : e.b, other = side == 0 ? e.b : e.a;
                uint32_t selfSerial = side == 0 ? e.serialA : e.serialB, otherSerial = side == 0 ? e.serialB : e.serialA;
                if (!Valid(self, selfSerial) || !Valid(other, otherSerial)) break;
                targets = colliders[self].collider->gameObject()->GetComponents<Behaviour>();
                for (Behaviour* b : targets) {
                    if (!Valid(self, selfSerial) || !Valid(other, otherSerial)) break;
                    Collider& o = *colliders[other].collider;
                    if (e.enter) b->OnTriggerEnter(o);
                    else b->OnTriggerExit(o);
                }
            }
        }
    }

    static std::tuple<int, int, int, float> SortKey(const Collider& c) {
        // Matches the renderer: higher layer, then higher order, then lower y is drawn later.
        const SpriteRenderer* r = c.gameObject()->GetComponentInParent<SpriteRenderer>();
        if (!r) return {0, 0, 0, 0};
        return {1, r->sortingLayer, r->orderInLayer, -r->gameObject()->position().y};
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive a world removed by hand; they must not call into it afterwards.
    for (auto& s : impl_->colliders)
        if (s.collider) { s.collider->world_ = nullptr; s.collider->slot_ = -1; }
    for (auto& b : impl_->bodies)
        if (b.rb) { b.rb->world_ = nullptr; b.rb->slot_ = -1; }
}

void PhysicsWorld::Register(Collider& c) {
    Impl& m = *impl_;
    int slot;
    if (!m.freeColliders.empty()) { slot = m.freeColliders.back(); m.freeColliders.pop_back(); }
    else { slot = static_cast<int>(m.colliders.size()); m.colliders.emplace_back(); }
    Impl::ColliderSlot& s = m.colliders[slot];
    s = Impl::ColliderSlot{};
    s.collider = &c;
    s.object = c.gameObject();
    s.serial = ++m.nextSerial;
    c.slot_ = slot;
    ++m.liveColliders;
    c.WatchTransform(true);
    int bodySlot = -1;
    if (auto* rb = c.gameObject()->GetComponent<Rigidbody>(); rb && rb->world_ == this && rb->slot_ >= 0) bodySlot = rb->slot_;
    m.Attach(slot, bodySlot);
}

void PhysicsWorld::Unregister(Collider& c) {
    Impl& m = *impl_;
    if (c.slot_ < 0) return;
    int slot = c.slot_;
    Impl::ColliderSlot& s = m.colliders[slot];
    m.DropContacts(slot);
    m.DestroyFixtures(s);
    if (s.ownBody) m.world.DestroyBody(s.ownBody);
    if (m.Mobile(s)) m.mobileStale = true;
    s = Impl::ColliderSlot{};
    m.freeColliders.push_back(slot);
    c.slot_ = -1;
    --m.liveColliders;
    c.WatchTransform(false);
}

void PhysicsWorld::Rebuild(Collider& c) {
    if (c.slot_ >= 0) impl_->BuildFixtures(c.slot_);
}

void PhysicsWorld::Moved(Collider& c) {
    if (c.slot_ >= 0) impl_->QueueMoved(c.slot_);
}

void PhysicsWorld::Register(Rigidbody& rb) {
    Impl& m = *impl_;
    int slot;
    if (!m.freeBodies.empty()) { slot = m.freeBodies.back(); m.freeBodies.pop_back(); }
    else { slot = static_cast<int>(m.bodies.size()); m.bodies.emplace_back(); }
    Impl::BodySlot& b = m.bodies[slot];
    const GameObject& g = *rb.gameObject();
    b2BodyDef bd;
    bd.position = ToB2(g.position().xy());
    bd.angle = g.rotation() * kDegToRad;
    b.rb = &rb;
    b.body = m.world.CreateBody(&bd);
    b.lastPosition = g.position().xy();
    b.lastDegrees = g.rotation();
    rb.slot_ = slot;
    m.ApplySettings(b);
    for (Collider* c : g.GetComponents<Collider>())
        if (c->world_ == this && c->slot_ >= 0) m.Attach(c->slot_, slot);
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    Impl& m = *impl_;
    if (rb.slot_ < 0) return;
    int slot = rb.slot_;
    for (auto& s : m.colliders)
        if (s.collider && s.bodySlot == slot) m.Attach(s.collider->slot_, -1);
    m.world.DestroyBody(m.bodies[slot].body);
    m.bodies[slot] = Impl::BodySlot{};
    m.freeBodies.push_back(slot);
    rb.slot_ = -1;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rb) {
    Impl& m = *impl_;
    if (rb.slot_ < 0) return;
    m.ApplySettings(m.bodies[rb.slot_]);
    // Density depends on the body type.
    for (size_t i = 0; i < m.colliders.size(); ++i)
        if (m.colliders[i].collider && m.colliders[i].bodySlot == rb.slot_) m.BuildFixtures(static_cast<int>(i));
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncBodies();
    impl_->SyncColliders();
}

void PhysicsWorld::FixedStep(double dt) {
    Impl& m = *impl_;
    if (dt <= 0) return;
    const float fdt = static_cast<float>(dt);
    SyncTransforms();

    for (auto& b : m.bodies) {
        if (!b.rb || b.rb->bodyType() == BodyType::Static) continue;
        Vec2 v = b.rb->hasMoveTarget_ ? (b.rb->moveTarget_ - b.lastPosition) / fdt : b.rb->velocity_;
        b.body->SetLinearVelocity(ToB2(v));
        if (b.rb->fixedRotation()) b.body->SetAngularVelocity(0);
    }

    m.world.Step(fdt, kVelocityIterations, kPositionIterations);

    for (auto& b : m.bodies) {
        if (!b.rb || b.rb->bodyType() == BodyType::Static) continue;
        Rigidbody& rb = *b.rb;
        if (rb.hasMoveTarget_ && rb.bodyType() == BodyType::Kinematic)
            b.body->SetTransform(ToB2(rb.moveTarget_), b.body->GetAngle());  // exactly there, no drift
        if (!rb.hasMoveTarget_ && rb.bodyType() == BodyType::Dynamic) rb.velocity_ = FromB2(b.body->GetLinearVelocity());
        rb.hasMoveTarget_ = false;
        GameObject& g = *rb.gameObject();
        Vec2 pos = FromB2(b.body->GetPosition());
        g.SetPosition(Vec3(pos, g.position().z));
        if (!rb.fixedRotation()) {
            float deg = b.body->GetAngle() / kDegToRad;
            float parentDeg = g.parent() ? g.parent()->rotation() : 0.0f;
            g.SetLocalRotation(deg - parentDeg);
        }
        b.lastPosition = g.position().xy();
        b.lastDegrees = g.rotation();
    }
    // Colliders on children of moved bodies follow them before contacts are tested.
    m.SyncColliders();

    // The dirty colliders and those riding moving bodies, in slot order as a walk over all would go.
    std::vector<int>& due = m.dirtySlots;
    for (int c : m.MobileSlots())
        if (m.RidesMovingBody(m.colliders[c])) due.push_back(c);
    std::sort(due.begin(), due.end());
    due.erase(std::unique(due.begin(), due.end()), due.end());
    m.updating.swap(due);
    due.clear();
    m.GatherMoving();
    for (int i : m.updating) {
        Impl::ColliderSlot& s = m.colliders[i];
        if (s.collider && (s.dirty || m.RidesMovingBody(s))) m.UpdateContacts(i);
    }
    m.Deliver();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 world, const PointQuery& query) {
    Impl& m = *impl_;
    SyncTransforms();
    std::vector<int> hits;
    Impl::Gather g;
    g.out = &hits;
    b2AABB box;
    box.lowerBound = {world.x - kProbe, world.y - kProbe};
    box.upperBound = {world.x + kProbe, world.y + kProbe};
    m.world.QueryAABB(&g, box);
    m.GatherMoving();
    for (const Impl::Moving& mv : m.moving)
        if (MeetsAnyOf(mv.box, &box, 1) && !m.InTree(m.colliders[mv.slot])) hits.push_back(mv.slot);
    std::vector<Collider*> out;
    for (int slot : hits) {
        Impl::ColliderSlot& s = m.colliders[slot];
        Collider* c = s.collider;
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (!query.includeTriggers && c->isTrigger()) continue;
        if (!query.tag.empty() && c->gameObject()->tag() != query.tag) continue;
        bool inside = false;
        for (int i = 0; i < s.fixtureCount && !inside; ++i) inside = s.fixtures[i]->TestPoint(ToB2(world));
        if (inside) out.push_back(c);
    }
    // Ties keep the newer collider in front, like a sprite added later.
    std::stable_sort(out.begin(), out.end(), [&](Collider* a, Collider* b) {
        auto ka = Impl::SortKey(*a), kb = Impl::SortKey(*b);
        if (ka != kb) return ka > kb;
        return m.colliders[a->slot_].serial > m.colliders[b->slot_].serial;
    });
    return out;
}

Collider* PhysicsWorld::OverlapPoint(Vec2 world, const PointQuery& query) {
    auto all = OverlapPointAll(world, query);
    return all.empty() ? nullptr : all.front();
}

Collider* PhysicsWorld::OverlapPoint(Vec2 world) { return OverlapPoint(world, PointQuery{}); }

bool PhysicsWorld::OverlapsRect(const Collider& c, Rect r) const {
    const Impl& m = *impl_;
    if (c.world_ != this || c.slot_ < 0) return false;
    const Impl::ColliderSlot& s = m.colliders[c.slot_];
    float hx = r.w * 0.5f - kRectSkin, hy = r.h * 0.5f - kRectSkin;
    if (hx <= 0 || hy <= 0) return false;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, ToB2(r.center()), 0);
    box.m_radius = 0;
    b2Transform identity;
    identity.SetIdentity();
    const b2Transform& xf = m.BodyOf(s)->GetTransform();
    for (int i = 0; i < s.fixtureCount; ++i)
        if (b2TestOverlap(s.fixtures[i]->GetShape(), 0, &box, 0, xf, identity)) return true;
    return false;
}

bool PhysicsWorld::IsTouching(const Collider& a, const Collider& b) const {
    if (a.world_ != this || b.world_ != this || a.slot_ < 0 || b.slot_ < 0) return false;
    const auto& p = impl_->colliders[a.slot_].partners;
    return std::find(p.begin(), p.end(), b.slot_) != p.end();
}

void PhysicsWorld::ForEachCollider(const std::function<void(Collider&)>& fn) const {
    for (const auto& s : impl_->colliders)
        if (s.collider) fn(*s.collider);
}

size_t PhysicsWorld::colliderCount() const { return impl_->liveColliders; }
size_t PhysicsWorld::contactCount() const { return impl_->contacts; }

Rect PhysicsWorld::BoundsOf(const Collider& c) const {
    if (c.world_ != this || c.slot_ < 0) return {};
    const Impl::ColliderSlot& s = impl_->colliders[c.slot_];
    if (s.fixtureCount == 0) return {};
    const b2Transform& xf = impl_->BodyOf(s)->GetTransform();
    b2AABB box;
    s.fixtures[0]->GetShape()->ComputeAABB(&box, xf, 0);
    for (int i = 1; i < s.fixtureCount; ++i) {
        b2AABB more;
        s.fixtures[i]->GetShape()->ComputeAABB(&more, xf, 0);
        box.Combine(more);
    }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

}  // namespace engine
