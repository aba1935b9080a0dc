#pragma once
// Base of the 2D contact areas. A collider joins the physics world while it is enabled on an active
// object and leaves it, without an exit event, when it is hidden, disabled or destroyed.
// Shapes are given in the object's local units and scaled by its lossy scale (absolute value).
// A collider rides the Rigidbody on its own object; without one it is a static body that follows its
// object's transform (it becomes kinematic once its object has moved).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// One convex piece of a collider in the object's local space (before scale).
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 centre;
    Vec2 halfSize;     // Box
    float radius = 0;  // Circle
};

class Collider : public Component {
  public:
    static constexpr int MAX_SHAPES = 3;

    // A trigger reports contacts and never blocks; a solid collider blocks dynamic bodies.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on);
    // Blocks path-finding cells even when it is a trigger (read at every nav re-scan).
    bool isObstacle = false;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o);

    // The pieces that make this collider, in local space; returns how many were written (0 when the
    // size is degenerate: such a collider touches nothing).
    virtual int Shapes(ColliderShape out[MAX_SHAPES]) const = 0;

    // World-space axis-aligned bounds of the collider as the physics world holds it now; empty
    // (w = h = 0) when it is not in the world.
    Rect bounds() const;
    // True while the collider takes part in the physics world.
    bool inWorld() const { return slot_ >= 0; }
    // The Rigidbody it rides, or null (a static or transform-driven body).
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

  protected:
    Collider(Vec2 offset, bool isTrigger, bool isObstacle);
    // Subclasses call this after any change of size or shape.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    Vec2 offset_;
    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;  // index in the world's collider table; -1 when out of the world
};

}  // namespace engine
