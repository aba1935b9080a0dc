#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// High bits set so our keys never look like a zero "nothing cached" key.
std::atomic<uint64_t> g_nextBackendId{0x5d1b000000000001ull};

struct CachedTexture {
    SDL_Texture* texture = nullptr;  // null when the picture could not be decoded: not retried
    std::weak_ptr<int> owner;
    uint64_t version = 0;
    float scale = 0;
    int w = 0, h = 0;
    ~CachedTexture() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

Uint8 Channel(float v) { return Uint8(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

SdlBackend::~SdlBackend() { DestroyRenderer(); }

void SdlBackend::AttachRenderer(SDL_Renderer* renderer) {
    DestroyRenderer();
    renderer_ = renderer;
    alive_ = std::make_shared<int>(0);
    id_ = g_nextBackendId++;
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlBackend::DestroyRenderer() {
    alive_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlBackend::BeginFrame(Color clear) {
    callsThisFrame_ = 0;
    IntSize out = outputSize();
    float scale = out.h > 0 ? out.h / 1080.0f : 1.0f;
    rasterScale_ = std::max(1.0f / 32.0f, std::round(scale * 32.0f) / 32.0f);
    clipEmpty_ = false;
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlBackend::TextureFor(const Picture& picture, int& texW, int& texH) {
    float scale = picture.isSvg() ? rasterScale_ : 1.0f;
    if (picture.backendTextureKey == id_ && picture.backendTexture) {
        auto* cached = static_cast<CachedTexture*>(picture.backendTexture.get());
        if (cached->version == picture.version() && cached->scale == scale) {
            texW = cached->w;
            texH = cached->h;
            return cached->texture;
        }
    }
    auto cached = std::make_shared<CachedTexture>();
    cached->owner = alive_;
    cached->version = picture.version();
    cached->scale = scale;
    if (const Image* img = picture.Pixels(scale); img && img->width > 0 && img->height > 0) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           img->width, img->height);
        if (t) {
            SDL_UpdateTexture(t, nullptr, img->rgba.data(), img->width * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            cached->texture = t;
            cached->w = img->width;
            cached->h = img->height;
            ++texturesCreated_;
        } else {
            std::fprintf(stderr, "render: %s: cannot make a texture (%s)\n", picture.name().c_str(), SDL_GetError());
        }
    } else {
        std::fprintf(stderr, "render: %s\n", picture.lastDecodeError().c_str());
    }
    picture.backendTexture = cached;
    picture.backendTextureKey = id_;
    texW = cached->w;
    texH = cached->h;
    return cached->texture;
}

void SdlBackend::Draw(const Picture& picture, Rect src, Rect dst, float degrees, bool flipX, Color tint) {
    ++callsThisFrame_;
    if (!renderer_ || clipEmpty_ || picture.width() <= 0 || picture.height() <= 0 || tint.a <= 0) return;
    int tw = 0, th = 0;
    SDL_Texture* tex = TextureFor(picture, tw, th);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(tex, Channel(tint.a));
    // src is in art pixels; the texture may have been rasterised larger or smaller.
    float kx = float(tw) / picture.width(), ky = float(th) / picture.height();
    bool whole = src.x <= 0 && src.y <= 0 && src.xMax() >= picture.width() && src.yMax() >= picture.height();
    SDL_Rect s{int(std::lround(src.x * kx)), int(std::lround(src.y * ky)), int(std::lround(src.w * kx)),
               int(std::lround(src.h * ky))};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyExF(renderer_, tex, whole ? nullptr : &s, &d, degrees, nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlBackend::FillRect(Rect dst, Color color) {
    ++callsThisFrame_;
    if (!renderer_ || clipEmpty_ || color.a <= 0) return;
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &d);
}

void SdlBackend::SetClip(std::optional<Rect> clip) {
    clipEmpty_ = false;
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels, rounded outward, so a clip never loses a row it partly covers.
    int x0 = int(std::floor(clip->x)), y0 = int(std::floor(clip->y));
    int x1 = int(std::ceil(clip->xMax())), y1 = int(std::ceil(clip->yMax()));
    // SDL reads an empty clip rectangle as "no clipping"; we read it as "nothing shows".
    clipEmpty_ = x1 <= x0 || y1 <= y0;
    if (clipEmpty_) return;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::FinishFrame() {
    if (renderer_) SDL_RenderFlush(renderer_);
    drawCallsLastFrame = callsThisFrame_;
}

}  // namespace engine
