#pragma once
// A round contact area centred on the object (plus offset). Under a non-uniform scale the radius
// follows the larger axis.
#include "engine/physics/Collider.h"

namespace engine {

struct CircleColliderDef {
    float radius = 0.5f;  // local units
    Vec2 offset{};
    bool isTrigger = false;
    bool isObstacle = false;
};

class CircleCollider : public Collider {
  public:
    explicit CircleCollider(const CircleColliderDef& def = {});
    float radius() const { return radius_; }
    // May be called at any time; contacts follow the new radius from the next physics step.
    void SetRadius(float r);
    int Shapes(ColliderShape out[MAX_SHAPES]) const override;

  private:
    float radius_;
};

}  // namespace engine
