#include "app/FrameTimes.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Runtime.h"

namespace app {

namespace {

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

FrameTimes::FrameTimes(const std::string& path) : out_(path, std::ios::trunc) {
    if (out_) out_ << FRAME_TIMES_HEADER << '\n';
}

void FrameTimes::End(uint64_t frame) {
    const Clock::time_point end = Clock::now();
    // A phase the frame never reached (no PreRender, say) leaves its mark at the frame's start: the
    // time then counts toward the phase before it, never below zero.
    const Clock::time_point layout = std::max(layoutStart_, frameStart_);
    const Clock::time_point draw = std::max(drawStart_, layout);
    char line[128];
    const int n =
        std::snprintf(line, sizeof line, "%llu %.4f %.4f %.4f %.4f\n", (unsigned long long)frame,
                      Ms(layout - frameStart_), Ms(draw - layout), Ms(end - draw), Ms(end - frameStart_));
    out_.write(line, n);
    ++lines_;
}

FrameTimes* AddFrameTimes(engine::Runtime& runtime, const std::string& path, std::string* error) {
    FrameTimes& times = runtime.AddSystem<FrameTimes>(path);
    if (times.ok()) return &times;
    runtime.RemoveSystem<FrameTimes>();
    if (error) *error = path + ": cannot be written";
    return nullptr;
}

}  // namespace app
