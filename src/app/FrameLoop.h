#pragma once
// How frames are stepped. Headless: a fixed 1/60 s of game and real time per frame, so a script gives
// the same result on every machine. Window: the measured frame time, capped at 0.1 s so a stall (a
// dragged window, a debugger) does not become one huge jump, then a wait to the platform's target rate.
#include <chrono>
#include <functional>

namespace engine {
class Platform;
class Runtime;
}  // namespace engine

namespace app {

inline constexpr double HEADLESS_FRAME_TIME = 1.0 / 60.0;
inline constexpr double MAX_FRAME_TIME = 0.1;

class FrameTimes;

class FrameLoop {
  public:
    FrameLoop(engine::Runtime& runtime, const engine::Platform& platform, bool fixedStep);
    void Step();  // one frame
    // Each frame's phases go to `times` from the next Step on (null: none). Not owned.
    void SetFrameTimes(FrameTimes* times) { times_ = times; }
    // While `unpaced` answers true (start-up, before anyone can play), window frames run back to back
    // instead of waiting for the target rate. Empty: every frame is paced.
    void SetUnpacedWhile(std::function<bool()> unpaced) { unpaced_ = std::move(unpaced); }

  private:
    void Frame(double dt);
    using Clock = std::chrono::steady_clock;
    engine::Runtime& runtime_;
    const engine::Platform& platform_;
    bool fixedStep_;
    FrameTimes* times_ = nullptr;
    std::function<bool()> unpaced_;
    bool first_ = true;
    Clock::time_point last_{};
};

}  // namespace app
