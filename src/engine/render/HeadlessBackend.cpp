/*
 * Records each picture draw and fill in `current_`, together with the clip in force. EndFrame
 * publishes the list as the last frame, which then stays unchanged until the next EndFrame.
 */
#include "engine/render/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::BeginFrame(Color clear) {
    current_.clear();
    // Otherwise a clip left set by the previous frame would be recorded with this frame's first
    // calls.
    clip_.reset();
    clear_ = clear;
}

void HeadlessBackend::Draw(const Picture& picture, Rect src, Rect dst, float degrees, bool flipX,
                           Color tint) {
    current_.push_back({DrawRecord::Kind::Picture, picture.name(), src, dst, degrees, flipX, tint, clip_});
}

void HeadlessBackend::FillRect(Rect dst, Color color) {
    current_.push_back({DrawRecord::Kind::Fill, {}, {}, dst, 0, false, color, clip_});
}

void HeadlessBackend::EndFrame() {
    // Swapping keeps both buffers' capacity, so a steady frame allocates nothing.
    std::swap(current_, last_);
    current_.clear();
    lastClear_ = clear_;
    // Fills count as draw calls too.
    drawCallsLastFrame = int(last_.size());
    ++frames_;
}

bool HeadlessBackend::SavePng(const std::string& path, std::string* error) {
    if (error)
        *error = path + ": the headless backend has no pixels to save (render into an offscreen backend)";
    return false;
}

}  // namespace engine
