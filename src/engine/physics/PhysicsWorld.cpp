#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPass.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PointHits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerEvents.h"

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
//
// The parts: PhysicsSlots holds the colliders, bodies and the Box2D world; ContactPass finds the
// pairs that began or stopped touching after a step and TriggerEvents delivers them; PointHits
// answers the point query. What stays here touches the components' own fields.

namespace engine {

using physics::ColliderSlot;
using physics::FromB2;
using physics::kDegToRad;
using physics::ToB2;

namespace {

// Box2D's recommended iteration counts; one dynamic body among still walls needs no more.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A rectangle is shrunk by the solver's skin around every polygon and a hair more, so that a wall
// edge lying on a cell edge stays outside the cell.
constexpr float kRectSkin = b2_polygonRadius + 1e-4f;

}  // namespace

struct PhysicsWorld::Impl {
    physics::PhysicsSlots slots;
    physics::TriggerEvents events{slots};
    physics::ContactPass contacts{slots, events};
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive a world removed by hand; they must not call into it afterwards.
    for (auto& s : impl_->slots.colliders)
        if (s.collider) {
            s.collider->world_ = nullptr;
            s.collider->slot_ = -1;
        }
    for (auto& b : impl_->slots.bodies)
        if (b.rb) {
            b.rb->world_ = nullptr;
            b.rb->slot_ = -1;
        }
}

void PhysicsWorld::Register(Collider& c) {
    physics::PhysicsSlots& m = impl_->slots;
    const int slot = m.AddCollider(c);
    c.slot_ = slot;
    c.WatchTransform(true);
    int bodySlot = -1;
    if (auto* rb = c.gameObject()->GetComponent<Rigidbody>(); rb && rb->world_ == this && rb->slot_ >= 0)
        bodySlot = rb->slot_;
    m.Attach(slot, bodySlot);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.slot_ < 0) return;
    impl_->contacts.DropContacts(c.slot_);
    impl_->slots.RemoveCollider(c.slot_);
    c.slot_ = -1;
    c.WatchTransform(false);
}

void PhysicsWorld::Rebuild(Collider& c) {
    if (c.slot_ >= 0) impl_->slots.BuildFixtures(c.slot_);
}

void PhysicsWorld::Moved(Collider& c) {
    if (c.slot_ >= 0) impl_->slots.QueueMoved(c.slot_);
}

void PhysicsWorld::Register(Rigidbody& rb) {
    physics::PhysicsSlots& m = impl_->slots;
    const int slot = m.AddBody(rb);
    rb.slot_ = slot;
    for (Collider* c : rb.gameObject()->GetComponents<Collider>())
        if (c->world_ == this && c->slot_ >= 0) m.Attach(c->slot_, slot);
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    if (rb.slot_ < 0) return;
    impl_->slots.RemoveBody(rb.slot_);
    rb.slot_ = -1;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rb) {
    if (rb.slot_ >= 0) impl_->slots.BodySettingsChanged(rb.slot_);
}

void PhysicsWorld::SyncTransforms() {
    impl_->slots.SyncBodies();
    impl_->slots.SyncColliders();
}

void PhysicsWorld::FixedStep(double dt) {
    physics::PhysicsSlots& m = impl_->slots;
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
        if (!rb.hasMoveTarget_ && rb.bodyType() == BodyType::Dynamic)
            rb.velocity_ = FromB2(b.body->GetLinearVelocity());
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

    impl_->contacts.Run();
    impl_->events.Deliver();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 world, const PointQuery& query) {
    SyncTransforms();
    return physics::PointHits(impl_->slots, world, query);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 world, const PointQuery& query) {
    auto all = OverlapPointAll(world, query);
    return all.empty() ? nullptr : all.front();
}

Collider* PhysicsWorld::OverlapPoint(Vec2 world) {
    return OverlapPoint(world, PointQuery{});
}

bool PhysicsWorld::OverlapsRect(const Collider& c, Rect r) const {
    if (c.world_ != this || c.slot_ < 0) return false;
    const physics::PhysicsSlots& m = impl_->slots;
    const ColliderSlot& s = m.colliders[c.slot_];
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
    const auto& p = impl_->slots.colliders[a.slot_].partners;
    return std::find(p.begin(), p.end(), b.slot_) != p.end();
}

void PhysicsWorld::ForEachCollider(const std::function<void(Collider&)>& fn) const {
    for (const auto& s : impl_->slots.colliders)
        if (s.collider) fn(*s.collider);
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->slots.liveColliders;
}
size_t PhysicsWorld::contactCount() const {
    return impl_->contacts.count();
}

Rect PhysicsWorld::BoundsOf(const Collider& c) const {
    if (c.world_ != this || c.slot_ < 0) return {};
    const physics::PhysicsSlots& m = impl_->slots;
    const ColliderSlot& s = m.colliders[c.slot_];
    if (s.fixtureCount == 0) return {};
    const b2AABB box = physics::Around(m.ComputeBoxes(s), s.fixtureCount);
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace engine
