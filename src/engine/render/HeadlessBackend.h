#pragma once
// The backend of the headless build and of tests: no pixels, but every call of a frame is kept so a
// test can see what would have been drawn, in what order and where.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// One call of a frame, as it was made.
struct DrawRecord {
    enum class Kind { Picture, Fill };
    Kind kind = Kind::Picture;
    std::string picture;  // the picture's name; empty for fills
    Rect src;             // art pixels of the picture (fills: zero)
    Rect dst;             // screen pixels
    float degrees = 0;
    bool flipX = false;
    Color color;               // tint, or the fill colour
    std::optional<Rect> clip;  // the clip in force when the call was made
};

class HeadlessBackend : public RenderBackend {
  public:
    explicit HeadlessBackend(IntSize size = {1920, 1080}) : size_(size) {}

    IntSize outputSize() const override { return size_; }
    void SetOutputSize(IntSize size) { size_ = size; }  // a "resized window" for tests
    bool drawsPixels() const override { return false; }
    void BeginFrame(Color clear) override;
    void Draw(const Picture& picture, Rect src, Rect dst, float degrees, bool flipX, Color tint) override;
    void FillRect(Rect dst, Color color) override;
    void SetClip(std::optional<Rect> clip) override { clip_ = clip; }
    void EndFrame() override;
    // Always false: there is nothing to save.
    bool SavePng(const std::string& path, std::string* error) override;

    // What the last finished frame drew, in drawing order, and the colour it was cleared with.
    const std::vector<DrawRecord>& lastFrame() const { return last_; }
    Color lastClearColor() const { return lastClear_; }
    int framesDrawn() const { return frames_; }

  private:
    IntSize size_;
    std::vector<DrawRecord> current_, last_;
    std::optional<Rect> clip_;
    Color clear_, lastClear_;
    int frames_ = 0;
};

}  // namespace engine
