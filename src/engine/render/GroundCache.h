#pragma once
// The ground under a camera's view kept as pixels: the static sprites below everything else composed
// once, at the camera's scale, into square chunks of the world, and each frame only the chunks in
// view copied to the screen. Nothing is kept for backends without layers (they draw directly).
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class GroundCache {
  public:
    static constexpr int kChunk = 512;  // pixels a side
    // Chunks kept (or as many as the view and the ring around it take, if more), the least lately seen
    // given up first.
    static constexpr size_t kMaxChunks = 48;

    // One ground sprite as drawn: `rect` in world pixels (x right, y down, the camera's scale).
    struct Piece {
        const Picture* picture;
        Rect rect;
        bool flipX;
        Color tint;
    };

    // True when `target` keeps layers (asked once per backend).
    bool Supports(RenderBackend& target);
    // Draws the ground (and, in a frame that had nothing to compose, composes one chunk of the ring
    // around the view ahead of need): `pieces` in draw order, `signature` summing everything that shapes them
    // (a new one composes the chunks again); `origin` is where world pixel (0, 0) lands on screen, and the
    // chunks are cleared to `clear` as the frame was.
    void Draw(RenderBackend& target, const std::vector<Piece>& pieces, uint64_t signature, Vec2 origin,
              IntSize screen, Color clear);
    // Forgets every chunk (a backend gone or replaced).
    void Clear();
    int chunksComposed() const { return composed_; }

  private:
    struct Chunk {
        std::unique_ptr<RenderLayer> layer;
        uint64_t lastFrame = 0;
    };
    // Composes chunk (i, j) into a kept layer, giving up the least lately seen beyond `keep`.
    Chunk* Compose(RenderBackend& target, const std::vector<Piece>& pieces, int i, int j, Color clear,
                   size_t keep);
    RenderBackend* backend_ = nullptr;
    bool supported_ = false;
    uint64_t signature_ = 0;
    uint64_t frame_ = 0;
    int composed_ = 0;
    std::map<std::pair<int, int>, Chunk> chunks_;
    std::vector<std::unique_ptr<RenderLayer>> spare_;
};

}  // namespace engine
