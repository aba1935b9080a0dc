/*
 * Supplies a circle's single contact shape, or none at radius zero, and reports radius changes.
 */
#include "engine/physics/CircleCollider.h"

#include <cmath>

namespace engine {

namespace {
float Magnitude(float r) {
    return std::isfinite(r) ? std::fabs(r) : 0.0f;
}
}  // namespace

CircleCollider::CircleCollider(const CircleColliderDef& def)
    : Collider(def.offset, def.isTrigger, def.isObstacle), radius_(Magnitude(def.radius)) {}

void CircleCollider::SetRadius(float r) {
    // Cleaned before comparing, so setting -2 over 2 changes nothing, and NaN becomes 0, which
    // leaves no shape.
    r = Magnitude(r);
    if (r == radius_) return;
    radius_ = r;
    ShapeChanged();
}

int CircleCollider::Shapes(ColliderShape out[MAX_SHAPES]) const {
    if (radius_ <= 0) return 0;
    out[0] = {ColliderShape::Kind::Circle, offset(), {}, radius_};
    return 1;
}

}  // namespace engine
