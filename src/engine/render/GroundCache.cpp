/*
 * Composes ground pieces into square chunk layers keyed by chunk coordinates, then copies those in
 * view to the screen. Draw checks the backend, drops every chunk when the signature changes, and
 * calls Compose for each one missing. Layers of dropped chunks go to `spare_` and are used again
 * before a new one is created. The frame counter stamped on chunks decides which is given up
 * first.
 */
#include "engine/render/GroundCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds toward minus infinity for positive `b`, where plain division would put -1 and 1 both in
// chunk 0: -1 over 512 gives -((1 + 511) / 512) = -1.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

bool GroundCache::Supports(RenderBackend& target) {
    if (&target != backend_) {
        Clear();
        // Spare layers belong to the previous backend, so they go too, after Clear has moved the
        // chunks' layers among them.
        spare_.clear();
        backend_ = &target;
        std::unique_ptr<RenderLayer> probe = target.CreateLayer({kChunk, kChunk});
        supported_ = probe != nullptr;
        if (probe) spare_.push_back(std::move(probe));
    }
    return supported_;
}

void GroundCache::Clear() {
    for (auto& [at, chunk] : chunks_) spare_.push_back(std::move(chunk.layer));
    chunks_.clear();
    signature_ = 0;
}

GroundCache::Chunk* GroundCache::Compose(RenderBackend& target, const std::vector<Piece>& pieces, int i,
                                         int j, Color clear, size_t keep) {
    // Making room before inserting keeps the map within `keep`, and the layer given up here is the
    // one taken from `spare_` just below.
    if (chunks_.size() >= keep) {
        auto oldest = std::min_element(chunks_.begin(), chunks_.end(), [](const auto& a, const auto& b) {
            return a.second.lastFrame < b.second.lastFrame;
        });
        spare_.push_back(std::move(oldest->second.layer));
        chunks_.erase(oldest);
    }
    Chunk chunk;
    if (!spare_.empty()) {
        chunk.layer = std::move(spare_.back());
        spare_.pop_back();
    } else {
        chunk.layer = target.CreateLayer({kChunk, kChunk});
    }
    if (!chunk.layer) return nullptr;
    const float x0 = float(i * kChunk), y0 = float(j * kChunk);
    target.BeginLayer(*chunk.layer, clear);
    for (const Piece& p : pieces) {
        // Touching edges do not count as overlap: a piece ending at pixel 512 is left out of the
        // chunk that starts there.
        if (p.rect.xMax() <= x0 || p.rect.x >= x0 + kChunk || p.rect.yMax() <= y0 || p.rect.y >= y0 + kChunk)
            continue;
        const Picture& pic = *p.picture;
        target.Draw(pic, {0, 0, float(pic.width()), float(pic.height())},
                    {p.rect.x - x0, p.rect.y - y0, p.rect.w, p.rect.h}, 0, p.flipX, p.tint);
    }
    target.EndLayer();
    ++composed_;
    chunk.lastFrame = frame_;
    return &chunks_.emplace(std::pair{i, j}, std::move(chunk)).first->second;
}

void GroundCache::Draw(RenderBackend& target, const std::vector<Piece>& pieces, uint64_t signature,
                       Vec2 origin, IntSize screen, Color clear) {
    if (!Supports(target)) return;
    if (signature != signature_) {
        Clear();
        signature_ = signature;
    }
    ++frame_;
    // Whole pixels: the chunks sit on the screen's pixel grid, as each tile drawn directly would.
    const int ox = int(std::round(origin.x)), oy = int(std::round(origin.y));
    // With ox = -100 and a 1280 wide screen, the view covers world pixels 100 to 1379, so chunks 0
    // to 2.
    const int i0 = FloorDiv(-ox, kChunk), i1 = FloorDiv(screen.w - 1 - ox, kChunk);
    const int j0 = FloorDiv(-oy, kChunk), j1 = FloorDiv(screen.h - 1 - oy, kChunk);
    // Room for the view and the ring around it, however large the output: a chunk in view is never
    // given up for another.
    const size_t keep = std::max(kMaxChunks, size_t(i1 - i0 + 3) * size_t(j1 - j0 + 3) + 4);
    bool composed = false;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            Chunk* chunk = nullptr;
            if (auto it = chunks_.find({i, j}); it != chunks_.end()) chunk = &it->second;
            if (!chunk) {
                chunk = Compose(target, pieces, i, j, clear, keep);
                composed = true;
            }
            if (!chunk) return;
            // Stamping chunks as they are drawn makes them the newest, so composing a later one in
            // this frame gives up an unseen chunk instead.
            chunk->lastFrame = frame_;
            target.DrawLayer(*chunk->layer, ox + i * kChunk, oy + j * kChunk);
        }
    // A frame that composed nothing readies one chunk of the ring around the view, so that a walk into
    // it finds the ground there already composed.
    if (composed) return;
    // The chunks in view are already in the map and are skipped; the first one missing is composed
    // and ends the frame's work.
    for (int j = j0 - 1; j <= j1 + 1; ++j)
        for (int i = i0 - 1; i <= i1 + 1; ++i) {
            if (chunks_.count({i, j})) continue;
            Compose(target, pieces, i, j, clear, keep);
            return;
        }
}

}  // namespace engine
