#pragma once
// What the window and offscreen backends share: drawing through an SDL renderer, with each picture's
// texture cached on the picture and rasterised at the scale the output needs. A backend whose
// renderer draws into pixels in memory may hand them over too: then every draw that is not rotated,
// and every fill, goes straight into them by the same arithmetic (SoftwareCanvas), from the picture's
// pixels and their runs, and only rotated pictures still go through the renderer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareCanvas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlBackend : public RenderBackend {
  public:
    ~SdlBackend() override;
    bool drawsPixels() const override { return true; }
    void BeginFrame(Color clear) override;
    void Draw(const Picture& picture, Rect src, Rect dst, float degrees, bool flipX, Color tint) override;
    void FillRect(Rect dst, Color color) override;
    void SetClip(std::optional<Rect> clip) override;
    // Layers only where pixels are drawn in memory; null otherwise.
    std::unique_ptr<RenderLayer> CreateLayer(IntSize size) override;
    void BeginLayer(RenderLayer& layer, Color clear) override;
    void EndLayer() override;
    void DrawLayer(const RenderLayer& layer, int x, int y) override;
    void Prepare(const Picture& picture) override;

    // The scale SVG art is rasterised at: output height / 1080, in steps of 1/32 so that a window being
    // dragged does not rasterise everything again on every pixel of the drag.
    float rasterScale() const override { return rasterScale_; }
    // Pictures made ready to draw: uploaded as textures, or split into runs for drawing in memory.
    int texturesCreated() const { return texturesCreated_; }

  protected:
    SdlBackend() = default;
    // Takes the renderer; derived classes call this once it exists. Null is allowed (nothing draws).
    void AttachRenderer(SDL_Renderer* renderer);
    // Destroys the renderer and forgets every texture made with it (call before the target goes).
    void DestroyRenderer();
    // The renderer's target as pixels in memory (RGBA8, `pitch` bytes a row), kept until the renderer
    // goes: from now on unrotated draws, fills and clears are made there directly.
    void AttachPixels(uint8_t* pixels, int width, int height, int pitch);
    SDL_Renderer* renderer() const { return renderer_; }
    // Publishes the frame's counts; derived EndFrame implementations call it.
    void FinishFrame();
    // Writes a frame (an RGBA32 surface) as an RGB PNG, as a screen shows it: a window has no alpha to
    // show (and the software blender leaves edges at 253 where the screen is opaque), and leaving the
    // channel out saves a quarter of the compression work. False with `error` naming `path`.
    static bool WritePng(SDL_Surface* rgba, const std::string& path, std::string* error);

  private:
    struct CachedPicture;
    CachedPicture* EntryFor(const Picture& picture);
    SDL_Texture* TextureFor(const Picture& picture, int& texW, int& texH, bool mirrored);
    // The frame's clear, put off until something other than a layer is drawn, and then made only where
    // the layers drawn so far left pixels uncovered (the kept ground usually covers them all).
    void ClearWhatLayersLeft();
    // The pixels drawn in memory for `cached`, decoded at its scale, the runs made from older ones
    // let go; null (said on stderr once) when the picture has none.
    const Image* InMemoryImage(const Picture& picture, CachedPicture& cached);
    // Draws into the attached pixels; false when the picture has no pixels to draw.
    void DrawInMemory(const Picture& picture, Rect src, Rect dst, bool mirrored, Color tint);

    SDL_Renderer* renderer_ = nullptr;
    // Textures hold a weak reference to this: once the renderer is gone (taking its textures with it)
    // a picture that outlives the backend must not destroy its texture a second time.
    std::shared_ptr<int> alive_;
    uint64_t id_ = 0;  // stored in Picture::backendTextureKey to recognise our own textures
    float rasterScale_ = 1.0f;
    int callsThisFrame_ = 0;
    bool clipEmpty_ = false;
    bool software_ = false;
    int texturesCreated_ = 0;
    std::optional<SoftwareCanvas> canvas_;
    std::optional<SoftwareCanvas> frameCanvas_;  // the frame's canvas while a layer is drawn into
    std::optional<uint32_t> pendingClear_;       // RGBA of the clear still to be made
    std::vector<PixelRect> layersDrawn_;         // on the frame since its clear was put off
    bool clipEmptyInFrame_ = false;
    uint64_t frame_ = 0;  // for keeping the scaled copies drawn lately
};

}  // namespace engine
