/*
 * Keeps a body's settings and motion requests, and tells the physics world about setting changes
 * while the component is enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody(const RigidbodyDef& def) : bodyType_(def.bodyType), fixedRotation_(def.fixedRotation) {}

void Rigidbody::SetBodyType(BodyType t) {
    if (t == bodyType_) return;
    bodyType_ = t;
    // Without a world the new type is only stored; OnEnable later registers the body with it
    // already set.
    if (world_) world_->BodySettingsChanged(*this);
}

void Rigidbody::SetFixedRotation(bool on) {
    if (on == fixedRotation_) return;
    fixedRotation_ = on;
    if (world_) world_->BodySettingsChanged(*this);
}

void Rigidbody::MovePosition(Vec2 p) {
    moveTarget_ = p;
    hasMoveTarget_ = true;
}

Vec2 Rigidbody::position() const {
    return gameObject()->position().xy();
}

void Rigidbody::OnEnable() {
    world_ = runtime().GetSystem<PhysicsWorld>();
    if (world_) world_->Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
    world_ = nullptr;
    // Drops a pending move, so a target set before disabling does not pull the body after it is
    // enabled again.
    hasMoveTarget_ = false;
}

}  // namespace engine
