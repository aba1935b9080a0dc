/*
 * Turns a movement direction into animator flags; a zero vector still walks.
 */
#include "game/player/WalkPose.h"

namespace game {

WalkPose WalkPose::ForDirection(engine::Vec2 direction) {
    WalkPose pose;
    pose.isWalk = true;
    pose.isTop = direction.y > 0.0f;
    pose.mirrored = direction.x > 0.0f;
    return pose;
}

}  // namespace game
