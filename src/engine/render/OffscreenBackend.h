#pragma once
// Software rendering into an RGBA surface in memory: screenshots and pixel tests without a display.
// Unrotated pictures and fills are drawn straight into the surface's pixels; rotated ones through
// SDL's software renderer, which draws into the same surface.
#include <string>

#include "engine/render/SdlBackend.h"

struct SDL_Surface;

namespace engine {

class OffscreenBackend : public SdlBackend {
  public:
    // A size below 1×1 is raised to 1×1. ok() is false when SDL could not make the surface.
    // `inMemory` false sends every draw through SDL's software renderer instead: the reference the
    // in-memory drawing is held to.
    explicit OffscreenBackend(IntSize size = {1920, 1080}, bool inMemory = true);
    ~OffscreenBackend() override;

    bool ok() const { return renderer() != nullptr; }
    const std::string& error() const { return error_; }
    IntSize outputSize() const override { return size_; }
    void EndFrame() override;
    // Writes the surface as it stands: after EndFrame, the last frame.
    bool SavePng(const std::string& path, std::string* error) override;
    // The colour at a pixel of the last frame (tests); transparent black outside.
    Color PixelAt(int x, int y) const;

  private:
    IntSize size_;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
};

}  // namespace engine
