#pragma once
// A rounded contact area: size is the full width and height; the ends are half-circles across the
// short side chosen by `direction`. When the long side is not longer than the short one it is a circle.
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

struct CapsuleColliderDef {
    Vec2 size{0.5f, 1.0f};
    CapsuleDirection direction = CapsuleDirection::Vertical;
    Vec2 offset{};
    bool isTrigger = false;
    bool isObstacle = false;
};

class CapsuleCollider : public Collider {
  public:
    explicit CapsuleCollider(const CapsuleColliderDef& def = {});
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);  // any time, like the other colliders
    CapsuleDirection direction() const { return direction_; }
    void SetDirection(CapsuleDirection d);
    int Shapes(ColliderShape out[MAX_SHAPES]) const override;

  private:
    Vec2 size_;
    CapsuleDirection direction_;
};

}  // namespace engine
