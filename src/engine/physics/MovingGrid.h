#pragma once
// The moving colliders' bounds filed by the square cells of the ground they cover, made again at
// each contacts pass, so that a collider asks only the moving ones near it. Without it every moving
// collider was tried against every other: a town of 96 cars spent its steps on their pairs.
#include <box2d/b2_collision.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsSlots.h"

namespace engine::physics {

class MovingGrid {
  public:
    // World units a side: about a car and its margin, so most colliders fall in one to four cells.
    static constexpr float CELL = 4.0f;
    // Bounds over more cells than this (or not finite) are kept aside and offered to every query.
    static constexpr int MAX_CELLS = 16;

    // Files every entry of `moving` (kept by index; `moving` must outlive the queries).
    void Build(const std::vector<MovingBounds>& moving);
    // Indices into the `moving` given to Build of the entries whose cells meet `box`'s: every entry
    // whose bounds meet `box`, and some near it. Ascending, each once, into `out` (cleared first).
    void Near(const b2AABB& box, std::vector<int>& out) const;

  private:
    std::vector<std::pair<uint64_t, int>> cells_;  // (cell key, index), sorted by key
    std::vector<int> large_;                       // indices offered to every query
    size_t count_ = 0;                             // entries filed
};

}  // namespace engine::physics
