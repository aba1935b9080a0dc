#pragma once
// Frame time of the current Runtime. Game seconds and real seconds advance together (the time scale
// is always 1) except that real time keeps counting while the game is paused by the platform.
#include <cstdint>

namespace engine {

struct TimeState {
    double deltaTime = 0;          // game seconds of this frame (the fixed step inside FixedUpdate)
    double unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;               // game seconds since start, at the start of this frame
    double realtime = 0;           // real seconds since start
    double fixedDeltaTime = 1.0 / 50.0;
    uint64_t frameCount = 0;
};

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static uint64_t frameCount();
};

}  // namespace engine
