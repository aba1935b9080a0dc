#pragma once
// Draws the world through every active camera, then the screen layers (the interface canvas, debug
// overlays) in ascending order, on the current backend. Added to the Runtime by the application.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/RenderBackend.h"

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
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;
    int order() const override { return 1000; }
    void Render() override;

    RenderBackend& backend() { return *backend_; }
    IntSize screenSize() const { return backend_->outputSize(); }
    // Swaps the backend (e.g. to an offscreen one for a screenshot of the current frame).
    std::unique_ptr<RenderBackend> ReplaceBackend(std::unique_ptr<RenderBackend> b);
    // Draws the current state into `target` once (screenshots from the headless build).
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

    int spritesDrawnLastFrame = 0;

private:
    void DrawFrame(RenderBackend& target);
    std::unique_ptr<RenderBackend> backend_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Camera*> cameras_;
    std::vector<WorldDrawable*> drawables_;
    std::vector<ScreenLayer*> layers_;
};

}  // namespace engine
