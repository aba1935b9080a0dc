#pragma once
// The 2D physics service: zero gravity, solid colliders that stop dynamic bodies, and trigger
// contacts delivered to behaviours after each fixed step.
//
// A fixed step: push bodies whose objects were moved by hand to their transforms, give dynamic and
// kinematic bodies their velocity (or MovePosition target), step the solver, write body positions
// back to their objects, then find which collider pairs began or stopped touching and call
// OnTriggerEnter / OnTriggerExit on every behaviour of both objects (disabled ones too).
//
// Which pairs report: they overlap, at least one of the two is a trigger, they are on different
// objects, and at least one can move (it rides a kinematic or dynamic Rigidbody, or its object has
// been moved since it joined the world). Two solid colliders only block each other.
// A collider that leaves the world (hidden, disabled, destroyed) drops its contacts silently; when it
// comes back it begins new ones at the next step.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

class Collider;
class Rigidbody;

struct PointQuery {
    bool includeTriggers = true;
    std::string_view tag{};  // empty: any tag; otherwise only colliders whose object has this tag
};

class PhysicsWorld : public System {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int order() const override { return -100; }  // before other systems' fixed-step work
    void FixedStep(double dt) override;

    // Pushes every transform moved since the last step into the world now (queries do this
    // themselves; the nav grid calls it before a scan).
    void SyncTransforms();

    // The collider under a world point, drawn on top where several overlap (sprite layer, order in
    // layer, then lower y in front; colliders without a sprite on them or an ancestor lie behind
    // sprites); null when there is none.
    Collider* OverlapPoint(Vec2 world);
    Collider* OverlapPoint(Vec2 world, const PointQuery& query);
    // Every collider under the point, top-most first.
    std::vector<Collider*> OverlapPointAll(Vec2 world, const PointQuery& query = {});
    // Whether the collider's area overlaps the rectangle (false when it is not in the world). The
    // rectangle is shrunk by the solver's skin so that a wall edge lying on a cell edge stays outside.
    bool OverlapsRect(const Collider& c, Rect r) const;
    // Whether two colliders are in contact now (as last reported by OnTriggerEnter).
    bool IsTouching(const Collider& a, const Collider& b) const;
    // Every collider in the world, in no particular order.
    void ForEachCollider(const std::function<void(Collider&)>& fn) const;
    size_t colliderCount() const;
    size_t contactCount() const;

    // World-space bounds of a collider held by the world; empty when it is not in it.
    Rect BoundsOf(const Collider& c) const;

  private:
    friend class Collider;
    friend class Rigidbody;
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Rebuild(Collider& c);  // shape, offset or trigger flag changed
    void Moved(Collider& c);    // its object's world transform may have changed
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void BodySettingsChanged(Rigidbody& rb);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
