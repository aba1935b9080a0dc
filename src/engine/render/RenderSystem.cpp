/*
 * Decides each frame whether to draw or to hold back while pictures in view are still being
 * decoded, then draws cameras from lowest depth to highest and screen layers on top. For each
 * camera, sprites and drawables are placed, culled and sorted, with the static sprites beneath
 * everything else split off into a cached ground. Sprites, cameras, drawables and layers are kept
 * as plain pointers that are not owned here, so each must be removed before it is destroyed. The
 * warmer runs after held and drawn frames alike.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/render/Camera.h"

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    // Null becomes the headless backend, here and in ReplaceBackend, so the other methods use
    // backend_ without a check.
    if (!backend_) backend_ = CreateHeadlessBackend();
}

RenderSystem::~RenderSystem() {
    // Sprites still registered (the system removed before its scene) keep a stale slot otherwise.
    for (SpriteRenderer* s : sprites_) s->systemIndex_ = -1;
}

std::unique_ptr<RenderBackend> RenderSystem::ReplaceBackend(std::unique_ptr<RenderBackend> b) {
    if (!b) b = CreateHeadlessBackend();
    std::swap(backend_, b);
    return b;
}

// Until a frame has drawn at least one sprite, a frame is skipped while WarmAround finds undecoded
// pictures in view, for at most maxHeldSeconds counted from the first skipped one. After that the
// frame is drawn with whatever is ready, and Draw has to cope with the rest.
void RenderSystem::Render() {
    const bool pixels = backend_->drawsPixels();
    const bool mayHold = pixels && !worldShown_ && maxHeldSeconds > 0;
    const auto now = mayHold ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    const bool inTime = !holding_ || std::chrono::duration<double>(now - heldSince_).count() < maxHeldSeconds;
    if (mayHold && inTime && WarmAround(warmAheadMargin)) {
        if (!holding_) heldSince_ = now;
        holding_ = true;
    } else {
        holding_ = false;
        DrawFrame(*backend_, drawUnseenWorld || pixels);
        // Ends holding for good once sprites have appeared; a frame without any, such as a menu
        // before the scene exists, leaves it possible.
        if (pixels && spritesDrawnLastFrame > 0) worldShown_ = true;
        // Every few frames: a sprite's own scan costs more than a frame can spare each time.
        constexpr int kWarmAheadEvery = 8;
        if (pixels && warmAheadMargin > 0 && ++sinceWarmAhead_ >= kWarmAheadEvery) {
            sinceWarmAhead_ = 0;
            WarmAround(warmAheadMargin);
        }
    }
    // Needed on held frames too: this call sends the queued pictures to the threads and takes the
    // results back, so without it a hold would last until its time ran out.
    if (pixels && warmer_.waiting() > 0)
        warmer_.Run(*backend_, std::chrono::duration<double>(warmSecondsPerFrame));
}

// Queues the undecoded pictures of sprites within `margin` views of each active camera, and
// answers whether one of them is in the view itself. It keeps answering true while such a picture
// is being decoded, since AddFirst ignores the repeat but the overlap is still counted.
bool RenderSystem::WarmAround(float margin) {
    const IntSize screen = backend_->outputSize();
    if (screen.w <= 0 || screen.h <= 0) return false;
    const float rasterScale = backend_->rasterScale();
    bool inView = false;
    for (Camera* cam : cameras_) {
        if (!cam->isActiveAndEnabled()) continue;
        const Rect view = cam->ViewRect(screen);
        // With a margin of 0.5, a view 10 wide starting at x = 0 becomes one 20 wide starting at x
        // = -5.
        const Rect near{view.x - view.w * margin, view.y - view.h * margin, view.w * (1 + 2 * margin),
                        view.h * (1 + 2 * margin)};
        auto overlaps = [](const Rect& b, const Rect& v) {
            return b.xMax() >= v.x && b.x <= v.xMax() && b.yMax() >= v.y && b.y <= v.yMax();
        };
        for (SpriteRenderer* s : sprites_) {
            if (s->sortingLayer < cam->minLayer || s->sortingLayer > cam->maxLayer || s->color.a <= 0)
                continue;
            const PicturePtr& picture = s->picture();
            // Pictures that failed are left out, or one bad file in view would hold the frame for
            // the full time. These checks come before Place, so sprites that are ready cost
            // little.
            if (!picture || picture->HasPixels(picture->DecodeScale(rasterScale)) || warmer_.Failed(picture))
                continue;
            SpritePlacement p;
            if (!s->Place(p) || !overlaps(p.bounds, near)) continue;
            warmer_.AddFirst(picture);
            inView = inView || overlaps(p.bounds, view);
        }
    }
    return inView;
}

void RenderSystem::WarmUp(const PicturePtr& picture) {
    if (Runtime* rt = Runtime::CurrentOrNull())
        if (auto* rs = rt->GetSystem<RenderSystem>()) rs->warmer_.Add(picture);
}

void RenderSystem::RenderInto(RenderBackend& target) {
    // One frame for another backend: composing its ground would cost more than drawing the tiles, and
    // would throw away the ground kept for our own backend.
    const bool cache = cacheGround;
    // The ground cache stays on only when the target is our own backend; the setting is put back
    // after the frame.
    cacheGround = cacheGround && &target == backend_.get();
    DrawFrame(target, true);
    cacheGround = cache;
}

Camera* RenderSystem::mainCamera() const {
    Camera* best = nullptr;
    // The strict comparison lets the camera added first win when depths are equal.
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

void RenderSystem::DrawFrame(RenderBackend& target, bool world) {
    IntSize screen = target.outputSize();
    cameraOrder_.clear();
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) cameraOrder_.push_back(c);
    std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // The camera with the lowest depth draws first, so its clear colour fills the frame; black
    // when no camera is active.
    target.BeginFrame(cameraOrder_.empty() ? Color::Black() : cameraOrder_.front()->clearColor);
    // Without the world the two counts keep their values from the last frame that drew it.
    if (world) {
        spritesDrawnLastFrame = 0;
        culledLastFrame = 0;
        if (screen.w > 0 && screen.h > 0)
            for (Camera* c : cameraOrder_) DrawCamera(target, *c, screen);
    }

    // Sorted in a copy, so layers_ keeps the order of adding that settles ties, and a layer added
    // during DrawScreen first draws in the next frame.
    layerOrder_ = layers_;
    std::stable_sort(layerOrder_.begin(), layerOrder_.end(), [](const ScreenLayer* a, const ScreenLayer* b) {
        return a->screenOrder() < b->screenOrder();
    });
    for (ScreenLayer* l : layerOrder_) {
        // A clip left behind by the previous layer must not cut this one.
        target.SetClip(std::nullopt);
        l->DrawScreen(target);
    }
    target.SetClip(std::nullopt);
    target.EndFrame();
}

namespace {

// The order of calls matters here: mixing a then b gives another result than b then a, so each
// field keeps its own place in the hash.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
// Everything about one ground sprite that shows in its pixels (summed, so the order sprites are kept
// in does not matter).
uint64_t PieceHash(const SpriteRenderer& s, const SpritePlacement& p, uint64_t id) {
    uint64_t h = Mix(0, reinterpret_cast<uintptr_t>(s.picture().get()));
    // ReplaceImage changes the pixels but not the address, so the version has to be hashed as
    // well. Rotation and mirrorY are absent because DrawCamera lets no sprite with either into the
    // ground.
    h = Mix(h, s.picture()->version());
    for (float f :
         {p.bounds.x, p.bounds.y, p.bounds.w, p.bounds.h, s.color.r, s.color.g, s.color.b, s.color.a})
        h = Mix(h, Bits(f));
    // The casts to uint32_t keep a negative order from spreading its sign bits over the layer in
    // the upper half.
    h = Mix(h, uint64_t(uint32_t(s.sortingLayer)) << 32 | uint32_t(s.orderInLayer));
    // The id moves up two bits to make room for the flags: id 5 with flipX alone gives 21.
    h = Mix(h, (id << 2) | (s.flipX ? 1 : 0) | (p.mirrorX ? 2 : 0));
    return h * 0xff51afd7ed558ccdull;
}

}  // namespace

// Static sprites are set aside first, because which of them are ground is known only once the
// lowest layer of everything else has been found. The ground is then drawn in one go, and the
// remaining entries are sorted and drawn over it.
void RenderSystem::DrawCamera(RenderBackend& target, const Camera& cam, IntSize screen) {
    Rect view = cam.ViewRect(screen);
    float ppu = cam.PixelsPerUnit(screen);
    // Only the first camera draws its ground on the cleared frame, which the kept chunks stand for.
    const bool ground = cacheGround && &cam == cameraOrder_.front() && ground_.Supports(target);
    groundPlaced_.clear();
    int lowestOther = std::numeric_limits<int>::max();
    auto inRange = [&](int layer) { return layer >= cam.minLayer && layer <= cam.maxLayer; };
    auto overlaps = [&](const Rect& b) {
        return b.xMax() >= view.x && b.x <= view.xMax() && b.yMax() >= view.y && b.y <= view.yMax();
    };

    // Adding the order, instead of joining bits, keeps negative orders right: layer 1 with order
    // -1 gives 4294967295, below layer 1 with order 0 and above all of layer 0.
    auto key = [](int layer, int order) { return (int64_t(layer) << 32) + int64_t(order); };
    entries_.clear();
    placed_.clear();
    auto add = [&](const Placed& p) {
        if (!overlaps(p.place.bounds)) {
            ++culledLastFrame;
            return;
        }
        const SpriteRenderer* s = p.sprite;
        // Sprites get even ties and drawables odd ones, so the two kinds never tie: id 7 gives 14,
        // serial 7 gives 15.
        entries_.push_back({key(s->sortingLayer, s->orderInLayer), p.place.pivot.y, uint32_t(placed_.size()),
                            s->gameObject()->id() * 2});
        placed_.push_back(p);
    };
    for (SpriteRenderer* s : sprites_) {
        if (!inRange(s->sortingLayer) || s->color.a <= 0) continue;
        Placed p{s, {}};
        if (!s->Place(p.place)) continue;
        // A ground piece carries only a rectangle, a horizontal flip and a colour, so turned or
        // vertically mirrored sprites must draw the ordinary way.
        if (ground && s->isStatic && p.place.degrees == 0 && !p.place.mirrorY) {
            groundPlaced_.push_back(p);
            continue;
        }
        // Taken before culling, so the split between ground and the rest does not change as
        // sprites scroll in and out of view.
        lowestOther = std::min(lowestOther, s->sortingLayer);
        add(p);
    }
    for (size_t i = 0; i < drawables_.size(); ++i) {
        WorldDrawable* d = drawables_[i];
        if (!d->visible() || !inRange(d->sortingLayer())) continue;
        lowestOther = std::min(lowestOther, d->sortingLayer());
        // The bit marks the slot as an index into drawables_ instead of placed_. Drawables are not
        // culled here.
        entries_.push_back({key(d->sortingLayer(), d->orderInLayer()), d->sortY(), uint32_t(i) | kDrawableBit,
                            drawableSerials_[i] * 2 + 1});
    }
    // Static sprites below everything else are the ground; the rest of them draw as any sprite.
    uint64_t signature = 0;
    size_t groundCount = 0;
    for (const Placed& p : groundPlaced_) {
        // With static sprites on layers 0 and 2 and a moving one on layer 1, layer 0 is ground and
        // layer 2 goes to the sorted entries. An equal layer goes there too, since order and y may
        // interleave.
        if (p.sprite->sortingLayer >= lowestOther) {
            add(p);
            continue;
        }
        // Pieces outside the view are hashed as well, and the camera's position is not, so
        // scrolling alone leaves the signature unchanged.
        signature += PieceHash(*p.sprite, p.place, p.sprite->gameObject()->id());
        // Packs the kept pieces to the front in place; groundCount never passes the element being
        // read.
        groundPlaced_[groundCount++] = p;
        if (overlaps(p.place.bounds))
            ++spritesDrawnLastFrame;
        else
            ++culledLastFrame;
    }
    groundPlaced_.resize(groundCount);
    if (ground && groundCount > 0) {
        signature = Mix(signature, Bits(ppu));
        signature = Mix(signature, uint64_t(uint32_t(screen.w)) << 32 | uint32_t(screen.h));
        for (float f : {cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, cam.clearColor.a})
            signature = Mix(signature, Bits(f));
        // Composed only when the ground changed: then in draw order, each in world pixels.
        if (signature != groundSignature_) {
            groundSignature_ = signature;
            // Must rank sprites as the sort of entries_ below does, or a sprite would change its
            // place in the stack when it moves between the ground and the ordinary entries.
            std::sort(groundPlaced_.begin(), groundPlaced_.end(), [](const Placed& a, const Placed& b) {
                const SpriteRenderer &x = *a.sprite, &y = *b.sprite;
                if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
                if (x.orderInLayer != y.orderInLayer) return x.orderInLayer < y.orderInLayer;
                if (a.place.pivot.y != b.place.pivot.y) return a.place.pivot.y > b.place.pivot.y;
                return x.gameObject()->id() < y.gameObject()->id();
            });
            groundPieces_.clear();
            for (const Placed& p : groundPlaced_) {
                const float w = p.place.size.x * ppu, h = p.place.size.y * ppu;
                // World pixels count from the world origin with y turned downwards: at 100 pixels
                // per unit, a 1 by 1 sprite centred on (2, 3) gets the rectangle (150, -350, 100,
                // 100).
                groundPieces_.push_back(
                    {p.sprite->picture().get(),
                     {p.place.centre.x * ppu - w * 0.5f, -p.place.centre.y * ppu - h * 0.5f, w, h},
                     p.sprite->flipX != p.place.mirrorX,
                     p.sprite->color});
            }
        }
        // Where the world origin falls on screen, which is the offset from world pixels to screen
        // pixels; a camera move changes this and not the pieces.
        const Vec2 camPos = cam.WorldToScreen({0, 0}, screen);
        ground_.Draw(target, groundPieces_, signature, camPos, screen, cam.clearColor);
    }
    // Higher up the world is further back: y descending draws what stands lower on screen in front.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
        if (a.y != b.y) return a.y > b.y;
        // The unique tie gives equal entries the same order every frame, which std::sort alone
        // does not promise.
        return a.tie < b.tie;
    });

    std::function<Vec2(Vec2)> toScreen = [&](Vec2 w) { return cam.WorldToScreen(w, screen); };
    for (const Entry& e : entries_) {
        if (e.slot & kDrawableBit) {
            drawables_[e.slot & ~kDrawableBit]->DrawWorld(target, toScreen, ppu);
            continue;
        }
        const Placed& pl = placed_[e.slot];
        const SpritePlacement& p = pl.place;
        const Picture& pic = *pl.sprite->picture();
        Vec2 c = cam.WorldToScreen(p.centre, screen);
        float w = p.size.x * ppu, h = p.size.y * ppu;
        // A vertical mirror is a horizontal one turned half a turn; screen angles run clockwise.
        float degrees = -p.degrees + (p.mirrorY ? 180.0f : 0.0f);
        // Mirrored both ways, a sprite is turned by 180 degrees and not flipped; flipX then
        // reverses whichever flip came out.
        bool flip = pl.sprite->flipX != (p.mirrorX != p.mirrorY);
        target.Draw(pic, {0, 0, float(pic.width()), float(pic.height())},
                    {c.x - w * 0.5f, c.y - h * 0.5f, w, h}, degrees, flip, pl.sprite->color);
        ++spritesDrawnLastFrame;
    }
}

void RenderSystem::Add(SpriteRenderer* s) {
    // An index of 0 or more means the sprite is already registered, so adding it twice does
    // nothing.
    if (!s || s->systemIndex_ >= 0) return;
    s->systemIndex_ = int(sprites_.size());
    sprites_.push_back(s);
}

void RenderSystem::Remove(SpriteRenderer* s) {
    if (!s) return;
    size_t i = size_t(s->systemIndex_);
    // The stored index is trusted only if that slot really holds this sprite; otherwise the list
    // is searched.
    if (s->systemIndex_ < 0 || i >= sprites_.size() || sprites_[i] != s) {
        auto it = std::find(sprites_.begin(), sprites_.end(), s);
        if (it == sprites_.end()) {
            s->systemIndex_ = -1;
            return;
        }
        i = size_t(it - sprites_.begin());
    }
    // The last sprite fills the gap, so removal moves nothing else but changes the list's order;
    // drawing relies on sort keys and a summed signature instead.
    sprites_[i] = sprites_.back();
    sprites_[i]->systemIndex_ = int(i);
    sprites_.pop_back();
    // Comes last because, when the sprite was itself the last one, the lines above have just
    // written its old index back.
    s->systemIndex_ = -1;
}

void RenderSystem::Add(Camera* c) {
    if (c && std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::Remove(Camera* c) {
    std::erase(cameras_, c);
}

void RenderSystem::Add(WorldDrawable* d) {
    if (!d || std::find(drawables_.begin(), drawables_.end(), d) != drawables_.end()) return;
    drawables_.push_back(d);
    // Serials run parallel to drawables_ and are not reused, so drawables that tie on layer, order
    // and y draw in the order they were added.
    drawableSerials_.push_back(nextSerial_++);
}

void RenderSystem::Remove(WorldDrawable* d) {
    auto it = std::find(drawables_.begin(), drawables_.end(), d);
    if (it == drawables_.end()) return;
    size_t i = size_t(it - drawables_.begin());
    drawables_.erase(it);
    // Erased at the same index, or later drawables would take on each other's serials.
    drawableSerials_.erase(drawableSerials_.begin() + std::ptrdiff_t(i));
}

void RenderSystem::Add(ScreenLayer* l) {
    if (l && std::find(layers_.begin(), layers_.end(), l) == layers_.end()) layers_.push_back(l);
}

void RenderSystem::Remove(ScreenLayer* l) {
    // Keeps the order of the remaining layers, which decides between equal screenOrder values.
    std::erase(layers_, l);
}

}  // namespace engine
