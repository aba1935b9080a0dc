/*
 * Opens an SDL window with a renderer, presents frames and saves them as PNG. Create records each
 * step it completes in the object, so an early return destroys a half-built backend and the
 * destructor undoes only what was done. Drawing goes through the base class, which gets the
 * renderer as the last step.
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowDef& def, std::string* error) {
    // Builds the message before `b` is destroyed on return, so that closing things down cannot
    // replace SDL's error text.
    auto fail = [&](const char* what) {
        if (error) *error = std::string("window: ") + what + ": " + SDL_GetError();
        return nullptr;
    };
    std::unique_ptr<WindowBackend> b(new WindowBackend());
    // Counted by SDL, so this works whether or not the platform layer initialised video first.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    // Set only after success, so that the destructor's quit matches a counted init.
    b->videoInitialised_ = true;
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    b->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, def.size.w), std::max(1, def.size.h),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) return fail("cannot open a window");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(b->window_, -1, flags);
    if (r) {
        b->accelerated_ = true;
    } else {
        // The fallback asks for no vsync, and accelerated_ stays false.
        r = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!r) return fail("no renderer, accelerated or software");
    }
    b->AttachRenderer(r);
    return b;
}

WindowBackend::~WindowBackend() {
    // The renderer goes before the window it draws to; left to the base destructor, it would go
    // after.
    DestroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IntSize WindowBackend::outputSize() const {
    int w = 0, h = 0;
    // Without an answer from the renderer this is the window's size, or 0 × 0 without a window.
    if (renderer() && SDL_GetRendererOutputSize(renderer(), &w, &h) == 0) return {w, h};
    return windowSize();
}

IntSize WindowBackend::windowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void WindowBackend::EndFrame() {
    FinishFrame();
    if (renderer()) SDL_RenderPresent(renderer());
}

bool WindowBackend::SavePng(const std::string& path, std::string* error) {
    IntSize size = outputSize();
    if (!renderer() || size.w <= 0 || size.h <= 0) {
        if (error) *error = path + ": the window has nothing to save";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = path + ": cannot make a surface (" + SDL_GetError() + ")";
        return false;
    }
    // The surface's own pitch is passed because its rows may be padded.
    bool ok = SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) {
        if (error) *error = path + ": cannot read the window's pixels (" + SDL_GetError() + ")";
    } else {
        ok = WritePng(s, path, error);
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
