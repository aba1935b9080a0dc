/*
 * Advances the runtime one frame per Step, by a constant delta in fixed-step mode and otherwise by
 * steady-clock time. Step chooses the delta and Frame runs it between the optional timing marks,
 * while last_ carries the previous frame's start to the next call.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "app/FrameTimes.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"

namespace app {

FrameLoop::FrameLoop(engine::Runtime& runtime, const engine::Platform& platform, bool fixedStep)
    : runtime_(runtime), platform_(platform), fixedStep_(fixedStep) {}

void FrameLoop::Step() {
    if (fixedStep_) {
        Frame(HEADLESS_FRAME_TIME);
        return;
    }
    const auto budget = std::chrono::duration<double>(1.0 / platform_.targetFrameRate());
    auto now = Clock::now();
    if (first_) {
        first_ = false;
        // Backdating by one budget makes the first frame due at once with a normal delta, about
        // 16.7 ms at a target of 60.
        last_ = now - std::chrono::duration_cast<Clock::duration>(budget);
    }
    // Sleep off what is left of this frame's share before measuring, so vsync-less systems do not spin.
    auto due = last_ + std::chrono::duration_cast<Clock::duration>(budget);
    if (now < due && !(unpaced_ && unpaced_())) {
        std::this_thread::sleep_until(due);
        now = Clock::now();
    }
    double dt = std::min(std::chrono::duration<double>(now - last_).count(), MAX_FRAME_TIME);
    last_ = now;
    Frame(dt);
}

void FrameLoop::Frame(double dt) {
    if (times_) times_->Begin();
    runtime_.Frame(dt, dt);
    if (times_) times_->End(runtime_.time().frameCount);
}

}  // namespace app
