#include "engine/physics/PhysicsSlots.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::physics {

namespace {

// A piece thinner than this (a hundredth of an art pixel at 100 pixels a unit) is a collider scaled
// to nothing: it is left out rather than handed to Box2D as a degenerate shape.
constexpr float kMinExtent = 1e-4f;
// Pieces of dynamic bodies weigh one per square unit: only how bodies push each other matters, and
// the cat is the only dynamic body the game makes.
constexpr float kDynamicDensity = 1.0f;

b2BodyType TypeOf(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}

}  // namespace

PhysicsSlots::PhysicsSlots() {
    world.SetContactFilter(&filter);
    b2BodyDef bd;
    bd.type = b2_staticBody;
    ground = world.CreateBody(&bd);
}

int PhysicsSlots::AddCollider(Collider& c) {
    int slot;
    if (!freeColliders.empty()) {
        slot = freeColliders.back();
        freeColliders.pop_back();
    } else {
        slot = static_cast<int>(colliders.size());
        colliders.emplace_back();
    }
    ColliderSlot& s = colliders[slot];
    s = ColliderSlot{};
    s.collider = &c;
    s.object = c.gameObject();
    s.serial = ++nextSerial;
    ++liveColliders;
    return slot;
}

void PhysicsSlots::RemoveCollider(int slot) {
    ColliderSlot& s = colliders[slot];
    DestroyFixtures(s);
    if (s.ownBody) world.DestroyBody(s.ownBody);
    if (Mobile(s)) mobileStale_ = true;
    s = ColliderSlot{};
    freeColliders.push_back(slot);
    --liveColliders;
}

int PhysicsSlots::AddBody(Rigidbody& rb) {
    int slot;
    if (!freeBodies.empty()) {
        slot = freeBodies.back();
        freeBodies.pop_back();
    } else {
        slot = static_cast<int>(bodies.size());
        bodies.emplace_back();
    }
    BodySlot& b = bodies[slot];
    const GameObject& g = *rb.gameObject();
    b2BodyDef bd;
    bd.position = ToB2(g.position().xy());
    bd.angle = g.rotation() * kDegToRad;
    b.rb = &rb;
    b.body = world.CreateBody(&bd);
    b.lastPosition = g.position().xy();
    b.lastDegrees = g.rotation();
    ApplySettings(b);
    return slot;
}

void PhysicsSlots::RemoveBody(int bodySlot) {
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i].collider && colliders[i].bodySlot == bodySlot) Attach(static_cast<int>(i), -1);
    world.DestroyBody(bodies[bodySlot].body);
    bodies[bodySlot] = BodySlot{};
    freeBodies.push_back(bodySlot);
}

void PhysicsSlots::BodySettingsChanged(int bodySlot) {
    ApplySettings(bodies[bodySlot]);
    // Density depends on the body type.
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i].collider && colliders[i].bodySlot == bodySlot) BuildFixtures(static_cast<int>(i));
}

void PhysicsSlots::Attach(int slot, int bodySlot) {
    ColliderSlot& s = colliders[slot];
    DestroyFixtures(s);
    if (s.ownBody) {
        world.DestroyBody(s.ownBody);
        s.ownBody = nullptr;
    }
    s.bodySlot = bodySlot;
    mobileStale_ = true;
    if (bodySlot < 0) {
        if (s.moved) s.ownBody = MakeOwnBody(*s.collider->gameObject());
        s.pose = PoseOf(*s.collider->gameObject());
    }
    BuildFixtures(slot);
}

void PhysicsSlots::BuildFixtures(int slot) {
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
        fd.friction = 0;     // bodies slide along walls instead of sticking to them
        fd.restitution = 0;  // and stop at them instead of bouncing off
        fd.density = dynamic ? kDynamicDensity : 0.0f;
        fd.userData.pointer = static_cast<uintptr_t>(slot);
        s.fixtures[s.fixtureCount++] = body->CreateFixture(&fd);
    }
    s.trigger = c.isTrigger();
    if (s.bodySlot < 0) s.tight = ComputeBoxes(s);
    MarkDirty(slot);
    if (placed) neighbourhoods.NoteOnGround(slot);
}

void PhysicsSlots::DestroyFixtures(ColliderSlot& s) {
    b2Body* body = BodyOf(s);
    for (int i = 0; i < s.fixtureCount; ++i)
        if (body) body->DestroyFixture(s.fixtures[i]);
    s.fixtureCount = 0;
}

void PhysicsSlots::MarkDirty(int slot) {
    ColliderSlot& s = colliders[slot];
    if (s.dirty) return;
    s.dirty = true;
    dirtySlots.push_back(slot);
}

void PhysicsSlots::QueueMoved(int slot) {
    ColliderSlot& s = colliders[slot];
    if (s.queued) return;
    s.queued = true;
    moved.push_back(slot);
}

void PhysicsSlots::SyncColliders() {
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
            // Off the ground onto a body of its own (its own pose) at its first change: a collider
            // that changes once may well change again, and taking pieces off a body that holds most
            // of the town walks all of them. Only a move or turn makes it movable.
            DestroyFixtures(s);
            s.ownBody = MakeOwnBody(*s.collider->gameObject());
            mobileStale_ = true;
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

void PhysicsSlots::SyncBodies() {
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

const std::vector<int>& PhysicsSlots::MobileSlots() {
    if (mobileStale_) {
        mobile_.clear();
        for (size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i].collider && Mobile(colliders[i])) mobile_.push_back(static_cast<int>(i));
        mobileStale_ = false;
    }
    return mobile_;
}

void PhysicsSlots::GatherMoving() {
    moving.clear();
    for (int c : MobileSlots()) {
        const ColliderSlot& o = colliders[c];
        if (o.fixtureCount == 0) continue;
        moving.push_back({c, Around(BoxesOf(o), o.fixtureCount)});
    }
}

PieceBoxes PhysicsSlots::ComputeBoxes(const ColliderSlot& s) const {
    PieceBoxes out;
    const b2Transform& xf = BodyOf(s)->GetTransform();
    for (int i = 0; i < s.fixtureCount; ++i) s.fixtures[i]->GetShape()->ComputeAABB(&out.box[i], xf, 0);
    return out;
}

b2Body* PhysicsSlots::MakeOwnBody(const GameObject& g) {
    b2BodyDef bd;
    Pose p = PoseOf(g);
    bd.type = b2_staticBody;
    bd.position = ToB2(p.position);
    bd.angle = p.degrees * kDegToRad;
    return world.CreateBody(&bd);
}

void PhysicsSlots::ApplySettings(BodySlot& b) {
    b.body->SetType(TypeOf(b.rb->bodyType()));
    b.body->SetFixedRotation(b.rb->fixedRotation());
    // Box2D reports nothing for a sleeping body, and the game relies on a resting cat noticing
    // things that appear on top of it.
    b.body->SetSleepingAllowed(false);
    b.body->SetAwake(true);
    b.body->SetGravityScale(0);
}

}  // namespace engine::physics
