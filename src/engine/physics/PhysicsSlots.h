#pragma once
// The world's tables: a slot for every collider and Rigidbody in the world, the Box2D world holding
// their bodies and pieces, and the bookkeeping of which colliders moved since the last sync and which
// must have their contacts tested again after the next step.
//
// A collider's pieces lie on one of three bodies: the Rigidbody on its object when there is one, else
// the shared static ground while it has never changed, else a static body of its own. Colliders that
// have not moved since they joined share the ground, their pieces placed where they stand: Box2D walks
// every body several times a step, and a town is mostly walls that never move. A collider leaves the
// ground at its first change of any kind, and counts as movable once its object has moved or turned.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Gap.h"
#include "engine/physics/Neighbourhoods.h"
#include "engine/physics/PieceBoxes.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

struct ColliderSlot {
    Collider* collider = nullptr;  // null: free slot
    uint32_t serial = 0;           // tells a reused slot from the one an event was made for
    int bodySlot = -1;             // the Rigidbody it rides, or -1 for its own body
    b2Body* ownBody = nullptr;     // null with bodySlot -1: its pieces lie on the shared ground
    b2Fixture* fixtures[Collider::MAX_SHAPES] = {};
    int fixtureCount = 0;
    Pose pose;                  // last pose pushed (own body) or scale used (rigidbody)
    bool moved = false;         // its object has moved since it joined: it counts as movable
    bool dirty = false;         // contacts must be re-tested after the next step (in `dirtySlots`)
    bool queued = false;        // in `moved`: its pose is compared at the next sync
    std::vector<int> partners;  // slots it is touching now
    uint32_t shapeVersion = 0;  // counts fixture rebuilds, so a kept gap knows its shapes
    std::vector<Gap> gaps;      // by `other`: how far it was from candidates it did not touch
    // Copies of the collider's own fields, read for every candidate pair.
    const GameObject* object = nullptr;
    bool trigger = false;
    // A moving collider's neighbourhood (see Neighbourhoods).
    bool hasReach = false;
    b2AABB reach;
    std::vector<Neighbour> nearby;
    PieceBoxes tight;  // ComputeBoxes, kept while bodySlot is -1
};

struct BodySlot {
    Rigidbody* rb = nullptr;  // null: free slot
    b2Body* body = nullptr;
    Vec2 lastPosition;  // what the body and the object agreed on last
    float lastDegrees = 0;
};

// A moving collider and the bounds around its pieces as they stand now.
struct MovingBounds {
    int slot;
    b2AABB box;
};

// Box2D query callback that collects the collider slot of every piece it reports (a collider with
// several pieces may come more than once).
struct SlotGather : b2QueryCallback {
    std::vector<int>* out;
    bool ReportFixture(b2Fixture* f) override {
        out->push_back(static_cast<int>(f->GetUserData().pointer));
        return true;
    }
};

// Solid pairs only: sensors never enter Box2D's contact list (why: PhysicsWorld.cpp).
struct SolidFilter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

struct PhysicsSlots {
    PhysicsSlots();
    PhysicsSlots(const PhysicsSlots&) = delete;
    PhysicsSlots& operator=(const PhysicsSlots&) = delete;

    b2World world{b2Vec2(0, 0)};  // no gravity: the town is seen from above
    SolidFilter filter;
    b2Body* ground = nullptr;  // the shared static body (see the top of this file)
    std::vector<ColliderSlot> colliders;
    std::vector<int> freeColliders;
    std::vector<BodySlot> bodies;
    std::vector<int> freeBodies;
    uint32_t nextSerial = 0;
    size_t liveColliders = 0;
    std::vector<int> dirtySlots;  // the colliders marked dirty, possibly some twice or no longer
    // Colliders whose object (or an ancestor) was moved, scaled or turned since the last sync; the
    // others keep their pose, and most of a town never moves.
    std::vector<int> moved;
    // The moving colliders' bounds, made again at each contacts pass and point query (GatherMoving),
    // as Rigidbody colliders move in every step.
    std::vector<MovingBounds> moving;
    Neighbourhoods neighbourhoods{*this};

    // A fresh slot for a collider joining the world (no pieces yet: Attach builds them).
    int AddCollider(Collider& c);
    // Frees a collider's slot, its pieces and its own body; its contacts must be dropped first.
    void RemoveCollider(int slot);
    // A fresh slot and Box2D body for a Rigidbody, at its object's transform.
    int AddBody(Rigidbody& rb);
    // Moves the colliders riding the body back onto bodies of their own, then frees the slot.
    void RemoveBody(int bodySlot);
    // The Rigidbody's type or rotation lock changed.
    void BodySettingsChanged(int bodySlot);

    // Moves a collider between its own body and a Rigidbody's (or back with bodySlot = -1).
    void Attach(int slot, int bodySlot);
    // Makes the collider's pieces again from its shapes and its object's pose; marks it dirty.
    void BuildFixtures(int slot);
    void DestroyFixtures(ColliderSlot& s);

    void MarkDirty(int slot);
    // Its object's transform may have changed: its pose is compared at the next sync.
    void QueueMoved(int slot);
    // Pushes the queued colliders' poses to their bodies or pieces.
    void SyncColliders();
    // Pushes transforms moved by hand since the last step to the Rigidbodies' bodies.
    void SyncBodies();

    // The colliders on a body of their own or a Rigidbody's, in slot order.
    const std::vector<int>& MobileSlots();
    // Fills `moving` from MobileSlots.
    void GatherMoving();

    // Whether it can move, and so may begin contacts with still colliders.
    bool Movable(const ColliderSlot& s) const {
        if (s.bodySlot >= 0) return bodies[s.bodySlot].rb->bodyType() != BodyType::Static;
        return s.moved;
    }
    // Whether it is off the ground (its pieces may move with their body).
    bool Mobile(const ColliderSlot& s) const { return s.bodySlot >= 0 || s.ownBody; }
    bool RidesMovingBody(const ColliderSlot& s) const {
        return s.bodySlot >= 0 && bodies[s.bodySlot].rb->bodyType() != BodyType::Static;
    }
    b2Body* BodyOf(const ColliderSlot& s) const {
        if (s.bodySlot >= 0) return bodies[s.bodySlot].body;
        return s.ownBody ? s.ownBody : ground;
    }
    // A trigger on a body of its own is kept out of Box2D's broad phase: Box2D never pairs a sensor
    // (see the filter), yet it would search the tree around every moved one at every step. Such
    // colliders are found through `moving` instead.
    bool InTree(const ColliderSlot& s) const { return BodyOf(s)->IsEnabled(); }

    // The pieces' bounds as their body holds them now.
    PieceBoxes ComputeBoxes(const ColliderSlot& s) const;
    // Kept for colliders without a Rigidbody (they move only in SyncColliders); worked out for the rest.
    PieceBoxes BoxesOf(const ColliderSlot& s) const { return s.bodySlot < 0 ? s.tight : ComputeBoxes(s); }

  private:
    b2Body* MakeOwnBody(const GameObject& g);
    void ApplySettings(BodySlot& b);

    std::vector<int> mobile_;  // MobileSlots
    bool mobileStale_ = true;
};

}  // namespace engine::physics
