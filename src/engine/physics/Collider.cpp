/*
 * Ties a collider's component events and property changes to the physics world, which it knows
 * only between OnEnable and OnDisable; outside that span a setter just stores its value.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(Vec2 offset, bool isTrigger, bool isObstacle_)
    : isObstacle(isObstacle_), offset_(offset), isTrigger_(isTrigger) {}

void Collider::SetTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    ShapeChanged();
}

void Collider::SetOffset(Vec2 o) {
    if (offset_ == o) return;
    offset_ = o;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (world_ && slot_ >= 0) world_->Rebuild(*this);
}

Rect Collider::bounds() const {
    return world_ ? world_->BoundsOf(*this) : Rect{};
}

Rigidbody* Collider::attachedRigidbody() const {
    auto* rb = gameObject()->GetComponent<Rigidbody>();
    // A Rigidbody that is itself out of the world counts as none.
    return rb && rb->inWorld() ? rb : nullptr;
}

void Collider::OnTransformChanged() {
    if (world_ && slot_ >= 0) world_->Moved(*this);
}

void Collider::OnEnable() {
    world_ = runtime().GetSystem<PhysicsWorld>();
    if (world_) world_->Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
    // With the pointer cleared, later shape and transform changes reach no world and bounds() is
    // empty.
    world_ = nullptr;
}

}  // namespace engine
