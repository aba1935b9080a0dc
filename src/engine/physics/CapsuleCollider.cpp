/*
 * Describes a capsule to the physics code as up to three simple parts, worked out from size,
 * direction and offset whenever Shapes() is called. The setters store a value and report the
 * change only if it differs.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

namespace engine {

namespace {
Vec2 Magnitude(Vec2 v) {
    // NaN and infinity become 0, which Shapes() turns into no parts or a plain circle.
    auto m = [](float f) { return std::isfinite(f) ? std::fabs(f) : 0.0f; };
    return {m(v.x), m(v.y)};
}
}  // namespace

CapsuleCollider::CapsuleCollider(const CapsuleColliderDef& def)
    : Collider(def.offset, def.isTrigger, def.isObstacle),
      size_(Magnitude(def.size)),
      direction_(def.direction) {}

void CapsuleCollider::SetSize(Vec2 size) {
    size = Magnitude(size);
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection d) {
    if (d == direction_) return;
    direction_ = d;
    ShapeChanged();
}

int CapsuleCollider::Shapes(ColliderShape out[MAX_SHAPES]) const {
    // Box2D has no capsule: a box between two end circles makes the same outline.
    bool vertical = direction_ == CapsuleDirection::Vertical;
    float across = vertical ? size_.x : size_.y;  // the side the end circles span
    float along = vertical ? size_.y : size_.x;
    if (across <= 0) return 0;
    float r = across * 0.5f;
    Vec2 c = offset();
    // Without length left between the ends, one circle of the short side's radius is enough.
    if (along <= across) {
        out[0] = {ColliderShape::Kind::Circle, c, {}, r};
        return 1;
    }
    // For 0.5 by 1.0 upright, r and half are both 0.25, so the circles reach 0.5 from the centre,
    // the full height.
    float half = along * 0.5f - r;  // centre to each end circle's centre
    Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
    Vec2 boxHalf = vertical ? Vec2{r, half} : Vec2{half, r};
    out[0] = {ColliderShape::Kind::Box, c, boxHalf, 0};
    out[1] = {ColliderShape::Kind::Circle, c + axis, {}, r};
    out[2] = {ColliderShape::Kind::Circle, c - axis, {}, r};
    return 3;
}

}  // namespace engine
