#pragma once
// Which walk the cat's animator plays for a movement direction: the art has a left-facing cat seen
// from the top and from the bottom, and walking right is that picture mirrored.
#include "engine/core/Math.h"

namespace game {

struct WalkPose {
    bool isWalk = false;
    bool isTop = false;     // meaningful while walking
    bool mirrored = false;  // meaningful while walking

    // Right when x > 0, top when y > 0; a zero component counts as left or bottom.
    static WalkPose ForDirection(engine::Vec2 direction);
    static WalkPose Idle() { return {}; }
};

}  // namespace game
