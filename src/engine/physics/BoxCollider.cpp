#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

namespace {
Vec2 Magnitude(Vec2 v) {
    // NaN counts as nothing: a collider with a broken size touches nothing rather than everything.
    auto m = [](float f) { return std::isfinite(f) ? std::fabs(f) : 0.0f; };
    return {m(v.x), m(v.y)};
}
}  // namespace

BoxCollider::BoxCollider(const BoxColliderDef& def)
    : Collider(def.offset, def.isTrigger, def.isObstacle), size_(Magnitude(def.size)) {}

void BoxCollider::SetSize(Vec2 size) {
    size = Magnitude(size);
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

int BoxCollider::Shapes(ColliderShape out[MAX_SHAPES]) const {
    if (size_.x <= 0 || size_.y <= 0) return 0;
    out[0] = {ColliderShape::Kind::Box, offset(), size_ * 0.5f, 0};
    return 1;
}

}  // namespace engine
