#pragma once
// The physics body of an object: the colliders on the same object ride it. Gravity is always zero.
// Dynamic bodies are pushed by solid colliders and never sleep; kinematic bodies go where they are
// told and pass through everything; static bodies stay where their object is.
// Setting the object's position by hand teleports the body at the next physics step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

struct RigidbodyDef {
    BodyType bodyType = BodyType::Dynamic;
    bool fixedRotation = true;
};

class Rigidbody : public Component {
  public:
    explicit Rigidbody(const RigidbodyDef& def = {});

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType t);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool on);

    // Units per second. Kept from step to step for dynamic and kinematic bodies; after a step it is
    // what the solver left (a wall takes away the part pushing into it). Ignored for static bodies.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    // Reaches `p` in the next physics step (a dynamic body is still stopped by walls on the way); the
    // stored velocity is left as it was.
    void MovePosition(Vec2 p);
    Vec2 position() const;  // the object's world position (x, y)
    bool inWorld() const { return slot_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    BodyType bodyType_;
    bool fixedRotation_;
    Vec2 velocity_{};
    Vec2 moveTarget_{};
    bool hasMoveTarget_ = false;
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
