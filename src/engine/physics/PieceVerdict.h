#pragma once
// Whether two pieces (circles and boxes) touch, measured directly from their shapes with their skins
// (Box2D's polygon radius) counted in. Most pairs are clearly apart or clearly overlapping, and this
// answers those without the distance routine; only pairs within a hair of touching are left to it.
#include <box2d/b2_math.h>

class b2Shape;

namespace engine::physics {

// The hair within which only Box2D's distance routine may say whether two pieces touch: well above
// its rounding (10 b2_epsilon) and far below the solver's 0.01 skin.
constexpr float kSlack = 1e-4f;

// Apart: `out` is no more than the distance between them. Touching: moves adding up to less than
// `out` keep them so. Unsure: within kSlack of touching, where only the distance routine may decide.
enum class PieceVerdict { Apart, Touching, Unsure };

// `a` and `b` are circles or polygons (anything else is Unsure), placed by `xa` and `xb`.
PieceVerdict JudgePieces(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb,
                         float& out);

}  // namespace engine::physics
