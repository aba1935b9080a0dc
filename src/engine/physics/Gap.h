#pragma once
// What a moving collider learnt of a candidate at its last exact test. When they were apart, neither
// can reach the other before their moves since add up to that distance; when they overlapped deeply,
// moves adding up to less than the depth keep them so (a turn or new shapes void either). Whatever
// the answer, the next distance test starts from where this one ended (the same shapes only).
#include <box2d/b2_distance.h>
#include <box2d/b2_math.h>

#include <cstdint>

namespace engine::physics {

struct Gap {
    int other;                       // the candidate's collider slot
    uint32_t serial;                 // the candidate's serial then, so a reused slot is not mistaken for it
    uint32_t shapeSelf, shapeOther;  // both colliders' shape versions then
    b2Transform self, otherXf;       // both bodies' transforms then
    float distance;                  // 0: touching
    float depth;                     // touching: they overlap at least this much (0: not known)
    b2SimplexCache simplex;          // for the first pieces of both; the others start cold
};

}  // namespace engine::physics
