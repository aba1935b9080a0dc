#pragma once
// Where the town's cars drive, as plain geometry: a lane is a car's route swept by the car's hit box.
// It answers whether a point is clear of every lane, the nearest clear spot (where a hit puts the cat),
// and the crossings: places where lanes meet at an angle, merged when close together, each given as the
// stretch of every lane through it that a car must have to itself while it passes.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace game {

struct CarLane {
    std::vector<engine::Vec2> points;  // world units, as driven (a closed route repeats its first point)
    engine::Vec2 hitSize{1.3f, 0.7f};  // the car's hit box, standing on the route point (see Car)
};

// A crossing as one lane sees it: distances along the lane, world units.
struct CarCrossingZone {
    int crossing = 0;
    float enter = 0;  // where the car's pivot enters the crossing
    float exit = 0;   // where it has left it, past the last lane it meets
};

class CarLanes {
  public:
    // Legs at an angle of 30° or more whose closest points come nearer than this meet: a corner that
    // ends on the next lane over meets it too.
    static constexpr float MEET_REACH = 1.2f;
    // Meeting points closer than this are one crossing (the four corners of a junction of two roads).
    static constexpr float CROSSING_JOIN = 2.5f;
    // How far before its first meeting point a car enters a crossing, and after its last one it has left
    // it: half a car's length and half the crossing car's width, with room to spare.
    static constexpr float CROSSING_CLEARANCE = 1.7f;

    // Index of the new lane. Lanes need at least two points.
    int Add(CarLane lane);
    int size() const { return int(lanes_.size()); }
    const CarLane& lane(int i) const { return lanes_[size_t(i)]; }
    float Length(int lane) const;
    // The point `distance` along the lane (clamped to its ends) and the direction of that leg.
    engine::Vec2 PointAt(int lane, float distance) const;
    engine::Vec2 HeadingAt(int lane, float distance) const;

    // Whether a body of radius `margin` at `p` touches no car on any lane, wherever the car is.
    bool IsClear(engine::Vec2 p, float margin) const;
    // The clear point nearest to `from` (rings of `step` out to `reach`) that `accept` takes (null:
    // any); on equal distance the one most toward `preferred`. Nothing when there is none in reach.
    std::optional<engine::Vec2> NearestClear(engine::Vec2 from, float margin, float reach,
                                             engine::Vec2 preferred,
                                             const std::function<bool(engine::Vec2)>& accept = {},
                                             float step = 0.05f) const;

    // Every lane's crossings, in order along it. Worked out again when lanes were added.
    const std::vector<std::vector<CarCrossingZone>>& Crossings() const;
    int crossingCount() const;

  private:
    void FindCrossings() const;

    std::vector<CarLane> lanes_;
    mutable bool crossingsDirty_ = true;
    mutable std::vector<std::vector<CarCrossingZone>> zones_;
    mutable int crossingCount_ = 0;
};

}  // namespace game
