#pragma once
// A rectangular contact area centred on the object (plus offset).
#include "engine/physics/Collider.h"

namespace engine {

struct BoxColliderDef {
    Vec2 size{1, 1};  // width and height in local units; negative values count as their magnitude
    Vec2 offset{};
    bool isTrigger = false;
    bool isObstacle = false;
};

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const BoxColliderDef& def = {});
    Vec2 size() const { return size_; }
    // May be called at any time; contacts follow the new size from the next physics step.
    void SetSize(Vec2 size);
    int Shapes(ColliderShape out[MAX_SHAPES]) const override;

  private:
    Vec2 size_;
};

}  // namespace engine
