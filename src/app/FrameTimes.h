#pragma once
// Every frame's time on the wall clock, split where the frame's phases meet (Runtime.h): logic is
// input, fixed steps, updates, routines and LateUpdate; layout is the systems' PreRender (the
// interface lays itself out there); drawing is Render and the rest of the frame (end-of-frame
// routines, destroys, a scene load). Written by --frame-times, read by bench/drawn_day.py.
#include <chrono>
#include <fstream>
#include <string>

#include "engine/core/System.h"

namespace engine {
class Runtime;
}

namespace app {

// The file's first line names the columns; then one line per frame, times in milliseconds:
//   frame logic_ms layout_ms drawing_ms total_ms
inline constexpr const char* FRAME_TIMES_HEADER = "frame logic_ms layout_ms drawing_ms total_ms";

class FrameTimes : public engine::System {
  public:
    // Opens `path` for writing (truncated) and writes the header. ok() is false when it cannot.
    explicit FrameTimes(const std::string& path);
    bool ok() const { return out_.good(); }

    // Before every other system in each phase, so its marks fall where the phase begins.
    int order() const override { return -1000000; }
    void PreRender() override { layoutStart_ = Clock::now(); }
    void Render() override { drawStart_ = Clock::now(); }

    // Around Runtime::Frame: Begin before it, End after it writes the frame's line.
    void Begin() { frameStart_ = layoutStart_ = drawStart_ = Clock::now(); }
    void End(uint64_t frame);
    // Whole lines written so far, the header not counted (tests).
    uint64_t linesWritten() const { return lines_; }

  private:
    using Clock = std::chrono::steady_clock;
    std::ofstream out_;
    Clock::time_point frameStart_{}, layoutStart_{}, drawStart_{};
    uint64_t lines_ = 0;
};

// Adds a FrameTimes to `runtime` writing `path`; null (and `error` set) when the file cannot be made.
FrameTimes* AddFrameTimes(engine::Runtime& runtime, const std::string& path, std::string* error);

}  // namespace app
