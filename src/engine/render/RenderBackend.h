#pragma once
// Where frames are drawn: a window (SDL), nothing at all (headless), or an offscreen surface that can
// be written to PNG. Screen coordinates are pixels of the output, origin top-left, y down.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

struct IntSize {
    int w = 0, h = 0;
    constexpr bool operator==(const IntSize&) const = default;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual IntSize outputSize() const = 0;
    // False for the headless backend: the same draw calls are made, nothing is drawn.
    virtual bool drawsPixels() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // Draws the `src` part (pixels of the picture's art size) of `picture` into `dst` (screen pixels),
    // rotated by `degrees` clockwise on screen about dst's centre, mirrored horizontally when flipX,
    // multiplied by `tint` (alpha included).
    virtual void Draw(const Picture& picture, Rect src, Rect dst, float degrees, bool flipX, Color tint) = 0;
    virtual void FillRect(Rect dst, Color color) = 0;
    // Later draws are clipped to `clip` (screen pixels) until it is reset.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    virtual void EndFrame() = 0;  // presents in a window
    // Writes what the last frame showed to a PNG file. False with `error` when it cannot.
    virtual bool SavePng(const std::string& path, std::string* error) = 0;
    // Counts of the last frame, for tests and figures.
    int drawCallsLastFrame = 0;
};

}  // namespace engine
