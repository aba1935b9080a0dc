#pragma once
// A planned walk: world points from the start to the end, corners only (straight runs are merged).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavPath {
    std::vector<Vec2> points;  // points[0] is where the search started; empty when there is no grid
    bool complete = false;     // ends at the requested target (false: at the nearest reachable cell)
};

}  // namespace engine
