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

// Pixels a backend keeps from frame to frame, composed once from ordinary draws and then drawn as
// one opaque picture (the cached ground). Owned by whoever asked for it; outlives its backend safely.
class RenderLayer {
  public:
    virtual ~RenderLayer() = default;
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
    // A layer of `size` pixels, or null when this backend keeps no pixels (then draw directly).
    virtual std::unique_ptr<RenderLayer> CreateLayer(IntSize size) {
        (void)size;
        return nullptr;
    }
    // Until EndLayer, unrotated draws and fills go into `layer` (cleared to `clear` first, no clip);
    // rotated pictures are not kept in a layer. Layers do not nest.
    virtual void BeginLayer(RenderLayer& layer, Color clear) {
        (void)layer;
        (void)clear;
    }
    virtual void EndLayer() {}
    // Copies `layer` 1:1 with its top-left corner at (x, y) screen pixels, over whatever is there.
    virtual void DrawLayer(const RenderLayer& layer, int x, int y) {
        (void)layer;
        (void)x;
        (void)y;
    }
    // The scale SVG art is rasterised at for this output (1: the art's own size).
    virtual float rasterScale() const { return 1.0f; }
    // Makes `picture` ready to draw unmirrored at this backend's scale (decoded, rasterised, uploaded),
    // so that its first Draw costs what later ones do. Nothing where no pixels are drawn.
    virtual void Prepare(const Picture& picture) { (void)picture; }
    // Writes what the last frame showed to a PNG file. False with `error` when it cannot.
    virtual bool SavePng(const std::string& path, std::string* error) = 0;
    // Counts of the last frame, for tests and figures.
    int drawCallsLastFrame = 0;
};

}  // namespace engine
