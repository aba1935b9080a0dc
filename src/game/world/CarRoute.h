#pragma once
// A car's drive as an animation: one looping state "drive" whose clip moves the car through the
// route's points at a steady speed and, at the start of each leg, fires the direction event of that
// leg (UpdateLeftBottom, UpdateLeftTop, UpdateRightBottom, UpdateRightTop), so the car turns by the
// same events a hand-made driving animation would use. Streets run on the two diagonals; a leg's
// direction is the quadrant it heads into (x ≥ 0 counts as right, y ≥ 0 as top).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"

namespace game {

struct CarRouteDef {
    std::vector<engine::Vec2> points;  // world units, at least two, no leg of zero length
    float speed = 3.0f;                // world units per second, > 0
    // Closed: the last point drives back to the first. Open: the car reappears at the first point
    // after the last (a one-way street leaving the view at both ends).
    bool closed = false;
    float waitAtEnd = 0.0f;  // seconds held at the last point before the loop starts again, >= 0
};

class CarRoute {
  public:
    static constexpr const char* STATE_DRIVE = "drive";

    // The controller, or null with `error` naming the route and what is wrong.
    static std::shared_ptr<const engine::AnimatorController> Build(const CarRouteDef& def,
                                                                   const std::string& name,
                                                                   std::string& error);
    // The direction event for a leg from `from` to `to`.
    static const char* DirectionEvent(engine::Vec2 from, engine::Vec2 to);
};

}  // namespace game
