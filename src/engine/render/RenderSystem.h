#pragma once
// Draws the world through every active camera, then the screen layers (the interface canvas, debug
// overlays) in ascending order, on the current backend. Added to the Runtime by the application
// before any scene object is made: sprites and cameras register themselves when they are enabled.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/GroundCache.h"
#include "engine/render/PictureWarmer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class Camera;
class SpriteRenderer;

// Anything that draws in screen space after the world (the canvas registers one).
class ScreenLayer {
  public:
    virtual ~ScreenLayer() = default;
    virtual int screenOrder() const { return 0; }
    virtual void DrawScreen(RenderBackend& backend) = 0;
};

// Anything other than a sprite that draws in world space (particles); sorted like sprites.
class WorldDrawable {
  public:
    virtual ~WorldDrawable() = default;
    virtual int sortingLayer() const = 0;
    virtual int orderInLayer() const = 0;
    virtual float sortY() const = 0;
    virtual bool visible() const = 0;
    // `worldToScreen` maps world units to screen pixels for the camera being drawn.
    virtual void DrawWorld(RenderBackend& backend, const std::function<Vec2(Vec2)>& worldToScreen,
                           float pixelsPerUnit) = 0;
};

class RenderSystem : public System {
  public:
    // A null backend is replaced by a headless one.
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;
    int order() const override { return 1000; }
    void Render() override;

    RenderBackend& backend() { return *backend_; }
    IntSize screenSize() const { return backend_->outputSize(); }
    // Swaps the backend (e.g. to an offscreen one for a screenshot of the current frame).
    std::unique_ptr<RenderBackend> ReplaceBackend(std::unique_ptr<RenderBackend> b);
    // Draws the current state into `target` once (screenshots from the headless build), without the
    // kept ground unless `target` is this system's own backend.
    void RenderInto(RenderBackend& target);

    // The camera used for screen↔world conversions: the active camera with the highest depth.
    Camera* mainCamera() const;

    // Registration (components and layers call these themselves).
    void Add(SpriteRenderer* s);
    void Remove(SpriteRenderer* s);
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(WorldDrawable* d);
    void Remove(WorldDrawable* d);
    void Add(ScreenLayer* l);
    void Remove(ScreenLayer* l);

    // False: a frame on a backend that draws no pixels (headless) skips the world pass, which nobody
    // sees there; the screen layers still draw and RenderInto always draws the world. True (the
    // default) keeps every call, for tests that read what the headless backend was given.
    bool drawUnseenWorld = true;

    // Counts of the last world pass that was drawn (a skipped pass leaves them as they were).
    int spritesDrawnLastFrame = 0;
    // Sprites and drawables that were in a camera's layer range but outside its view.
    int culledLastFrame = 0;
    // The first camera's ground (static sprites below everything else) comes from kept pixels where the
    // backend keeps them; false draws every sprite directly.
    bool cacheGround = true;
    const GroundCache& groundCache() const { return ground_; }

    // Pictures made ready ahead of their first draw, a few after each drawn frame (PictureWarmer.h);
    // a backend that draws no pixels never prepares them.
    PictureWarmer& warmer() { return warmer_; }
    // Queues `picture` on the current Runtime's render system; nothing when there is none.
    static void WarmUp(const PicturePtr& picture);
    // Wall time each drawn frame may spend on the warmer's pictures (one is always started).
    double warmSecondsPerFrame = 0.002;
    // Pictures of sprites within this share of the view's size beyond each edge go to the front of
    // the warmer's queue (every few drawn frames), so the ground the camera moves to is decoded before
    // it shows. 0: none.
    float warmAheadMargin = 0.5f;
    // Until the world has been drawn once (the town's first frame, under the title), a frame that would
    // show a sprite whose picture is not decoded yet is held, for up to this many wall seconds: its
    // pictures go first to the warmer's threads and the backend keeps the frame before. 0 (the default)
    // draws at once, decoding on the frame what it must.
    double maxHeldSeconds = 0;
    // Whether the last Render held its frame (the backend still shows the one before).
    bool lastFrameHeld() const { return holding_; }

  private:
    // One thing to draw for the camera being drawn; kept small because a busy street sorts thousands.
    struct Entry {
        int64_t layerOrder;  // sorting layer in the high half, order in layer in the low half
        float y;
        uint32_t slot;  // into placed_ for sprites; drawables_ index | kDrawableBit otherwise
        uint64_t tie;   // keeps equal keys in a fixed order from frame to frame
    };
    struct Placed {
        SpriteRenderer* sprite;
        SpritePlacement place;
    };
    static constexpr uint32_t kDrawableBit = 0x80000000u;
    void DrawFrame(RenderBackend& target, bool world);
    // Queues on the warmer, first, every undecoded picture of a sprite within `margin` × the view's
    // size of a camera's view; true when one of them is in a view itself.
    bool WarmAround(float margin);
    void DrawCamera(RenderBackend& target, const Camera& cam, IntSize screen);
    std::unique_ptr<RenderBackend> backend_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Camera*> cameras_;
    std::vector<WorldDrawable*> drawables_;
    std::vector<uint64_t> drawableSerials_;  // parallel to drawables_
    uint64_t nextSerial_ = 1;
    std::vector<ScreenLayer*> layers_;
    std::vector<Entry> entries_;            // reused every frame
    std::vector<Placed> placed_;            // reused every frame
    std::vector<Camera*> cameraOrder_;      // reused every frame
    std::vector<ScreenLayer*> layerOrder_;  // reused every frame
    std::vector<Placed> groundPlaced_;      // reused every frame
    std::vector<GroundCache::Piece> groundPieces_;
    GroundCache ground_;
    PictureWarmer warmer_;
    uint64_t groundSignature_ = 0;                     // of groundPieces_
    bool worldShown_ = false;                          // a frame with sprites in view has been drawn
    int sinceWarmAhead_ = 0;                           // drawn frames since the last look ahead
    bool holding_ = false;                             // the last Render held its frame
    std::chrono::steady_clock::time_point heldSince_;  // the first of the frames held in a row
};

}  // namespace engine
