/*
 * Owns an SDL surface and a software renderer that targets it, and reads finished pixels back as a
 * PNG or as single colours. When either cannot be made, the constructor stops early with `error_`
 * set and no renderer attached, which is what ok() tests.
 */
#include "engine/render/OffscreenBackend.h"

#include <SDL.h>

namespace engine {

OffscreenBackend::OffscreenBackend(IntSize size, bool inMemory)
    : size_{std::max(1, size.w), std::max(1, size.h)} {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size_.w, size_.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        error_ = std::string("offscreen backend: cannot make a surface: ") + SDL_GetError();
        return;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
    if (!r) {
        error_ = std::string("offscreen backend: cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    AttachRenderer(r);
    if (inMemory)
        AttachPixels(static_cast<uint8_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch);
}

OffscreenBackend::~OffscreenBackend() {
    DestroyRenderer();  // the renderer draws into the surface: it goes first
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenBackend::EndFrame() {
    FinishFrame();
}

bool OffscreenBackend::SavePng(const std::string& path, std::string* error) {
    if (!surface_) {
        if (error) *error = path + ": " + error_;
        return false;
    }
    // SDL may hold draw commands back in a batch; flushing puts them into the surface before it is
    // read.
    if (renderer()) SDL_RenderFlush(renderer());
    return WritePng(surface_, path, error);
}

Color OffscreenBackend::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
    if (renderer()) SDL_RenderFlush(renderer());
    // Rows are `pitch` bytes apart, which may be more than width × 4. RGBA32 means the bytes lie
    // in the order R, G, B, A on any machine.
    const Uint8* p =
        static_cast<const Uint8*>(surface_->pixels) + size_t(y) * surface_->pitch + size_t(x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
