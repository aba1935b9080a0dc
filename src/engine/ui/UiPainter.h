#pragma once
// What a widget draws with: the backend, the canvas scale and the text cache, plus the helpers every
// widget shares (tinted pictures, nine-slice, fills). Rectangles are output pixels.
#include <optional>

#include "engine/render/Picture.h"
#include "engine/render/RenderBackend.h"

namespace engine::ui {

class RectTransform;
class TextCache;

// Nine-slice borders in pixels of the picture's art size.
struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class UiPainter {
  public:
    UiPainter(RenderBackend& backend, TextCache& text, float scale)
        : backend_(backend), text_(text), scale_(scale) {}

    RenderBackend& backend() { return backend_; }
    TextCache& text() { return text_; }
    float scale() const { return scale_; }  // output pixels per canvas unit
    bool drawsPixels() const { return backend_.drawsPixels(); }
    // The widget being drawn: its screen rectangle and inherited opacity.
    const RectTransform* current() const { return current_; }
    Rect rect() const;
    float alpha() const;

    // The whole picture stretched over `dst`; a solid fill when `picture` is null.
    void DrawPicture(const Picture* picture, Rect dst, Color tint);
    // Corners kept at border × scale × borderScale pixels (shrunk together when `dst` is smaller).
    void DrawSliced(const Picture& picture, Borders border, float borderScale, Rect dst, Color tint);
    void Fill(Rect dst, Color color);
    // Sets the backend's clip (null = none), skipping calls that change nothing.
    void SetClip(std::optional<Rect> clip);

    void SetCurrent(const RectTransform* rt) { current_ = rt; }

  private:
    RenderBackend& backend_;
    TextCache& text_;
    float scale_;
    const RectTransform* current_ = nullptr;
    std::optional<Rect> clip_;
    bool clipKnown_ = false;
};

}  // namespace engine::ui
