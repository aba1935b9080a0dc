#pragma once
// Walks its object toward a target object (or a point) along NavGrid paths at up to maxSpeed.
// It drives the object's Rigidbody when it has one (by velocity, so walls still stop it), otherwise
// it moves the transform. Steering happens in FixedUpdate; without a NavGrid it walks straight.
#include "engine/core/Behaviour.h"
#include "engine/nav/NavPath.h"

namespace engine {

class GameObject;
class NavGrid;
class Rigidbody;

class PathAgent : public Behaviour {
  public:
    float maxSpeed = 1.0f;             // world units per second
    float endReachedDistance = 0.05f;  // arrival tolerance, world units
    bool isStopped = false;            // holds still (velocity zero) but keeps its target

    // The object to follow; may be null. It must outlive the agent or be cleared first.
    void SetTarget(GameObject* target);
    GameObject* target() const { return target_; }
    // A fixed point to walk to; clears the target object.
    void SetDestination(Vec2 p);
    // Plans again at the next step even if nothing moved.
    void SearchPath() { needPlan_ = true; }

    // What the agent asked for in the last step (units per second); zero when stopped or arrived.
    Vec2 velocity() const { return velocity_; }
    // True once the object is within endReachedDistance of the current path's end, and false again
    // as soon as the target has moved to where the agent will re-plan.
    bool reachedEndOfPath() const;
    bool hasPath() const { return !path_.points.empty(); }
    const NavPath& path() const { return path_; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    Vec2 Destination() const;
    bool PlanStale(Vec2 dest) const;
    void Plan(Vec2 from, Vec2 dest);
    void Halt();

    GameObject* target_ = nullptr;
    Vec2 destination_{};
    bool hasDestination_ = false;
    NavPath path_;
    size_t next_ = 0;  // index of the point walked to
    int planTargetCell_ = -1;
    uint64_t planVersion_ = 0;
    Vec2 planDestination_{};
    bool needPlan_ = true;
    bool reached_ = false;
    Vec2 velocity_{};
    bool halted_ = false;  // the body's velocity has been zeroed since it last moved
};

}  // namespace engine
