#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// High bits set so our keys never look like a zero "nothing cached" key.
std::atomic<uint64_t> g_nextBackendId{0x5d1b000000000001ull};

struct CachedTexture {
    SDL_Texture* texture = nullptr;   // null when the picture could not be decoded: not retried
    SDL_Texture* mirrored = nullptr;  // software renderers only, made on the first mirrored draw
    std::weak_ptr<int> owner;
    uint64_t version = 0;
    float scale = 0;
    int w = 0, h = 0;
    ~CachedTexture() {
        if (owner.expired()) return;
        if (texture) SDL_DestroyTexture(texture);
        if (mirrored) SDL_DestroyTexture(mirrored);
    }
};

SDL_Texture* MakeTexture(SDL_Renderer* r, const Image& img, bool mirror) {
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) return nullptr;
    if (mirror) {
        std::vector<uint32_t> px(size_t(img.width) * img.height);
        const uint32_t* src = reinterpret_cast<const uint32_t*>(img.rgba.data());
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                px[size_t(y) * img.width + x] = src[size_t(y) * img.width + (img.width - 1 - x)];
        SDL_UpdateTexture(t, nullptr, px.data(), img.width * 4);
    } else {
        SDL_UpdateTexture(t, nullptr, img.rgba.data(), img.width * 4);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

Uint8 Channel(float v) {
    return Uint8(std::lround(Clamp01(v) * 255.0f));
}

// Edges snapped to whole pixels: neighbouring tiles meet without seams, and art drawn at its own
// size is copied 1:1 instead of being resampled (SDL truncates fractional sizes, which would make an
// 80 px picture 79 px wide).
SDL_FRect Snap(Rect r) {
    float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

}  // namespace

SdlBackend::~SdlBackend() {
    DestroyRenderer();
}

void SdlBackend::AttachRenderer(SDL_Renderer* renderer) {
    DestroyRenderer();
    renderer_ = renderer;
    alive_ = std::make_shared<int>(0);
    id_ = g_nextBackendId++;
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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

SDL_Texture* SdlBackend::TextureFor(const Picture& picture, int& texW, int& texH, bool mirrored) {
    float scale = picture.isSvg() ? rasterScale_ : 1.0f;
    if (picture.backendTextureKey == id_ && picture.backendTexture) {
        auto* cached = static_cast<CachedTexture*>(picture.backendTexture.get());
        if (cached->version == picture.version() && cached->scale == scale) {
            texW = cached->w;
            texH = cached->h;
            if (!mirrored || !cached->texture) return cached->texture;
            if (!cached->mirrored)
                if (const Image* img = picture.Pixels(scale);
                    img && img->width == cached->w && img->height == cached->h)
                    cached->mirrored = MakeTexture(renderer_, *img, true);
            return cached->mirrored;
        }
    }
    auto cached = std::make_shared<CachedTexture>();
    cached->owner = alive_;
    cached->version = picture.version();
    cached->scale = scale;
    const Image* img = picture.Pixels(scale);
    // A picture made at run time may carry a size before its pixels (a text still being laid out).
    bool complete = img && img->width > 0 && img->height > 0 &&
                    img->rgba.size() >= size_t(img->width) * size_t(img->height) * 4;
    if (complete) {
        if (SDL_Texture* t = MakeTexture(renderer_, *img, false)) {
            cached->texture = t;
            cached->w = img->width;
            cached->h = img->height;
            ++texturesCreated_;
        } else {
            std::fprintf(stderr, "render: %s: cannot make a texture (%s)\n", picture.name().c_str(),
                         SDL_GetError());
        }
    } else if (!img) {
        std::fprintf(stderr, "render: %s\n", picture.lastDecodeError().c_str());
    }
    picture.backendTexture = cached;
    picture.backendTextureKey = id_;
    return TextureFor(picture, texW, texH, mirrored);
}

void SdlBackend::Draw(const Picture& picture, Rect src, Rect dst, float degrees, bool flipX, Color tint) {
    ++callsThisFrame_;
    if (!renderer_ || clipEmpty_ || picture.width() <= 0 || picture.height() <= 0 || tint.a <= 0) return;
    int tw = 0, th = 0;
    // The software renderer turns every mirrored copy into a rotate-and-zoom through a scratch
    // surface; a mirrored texture made once keeps such frames as fast as unmirrored ones.
    bool premirror = flipX && software_ && std::fmod(degrees, 360.0f) == 0;
    SDL_Texture* tex = TextureFor(picture, tw, th, premirror);
    if (!tex) return;
    if (premirror) {
        flipX = false;
        src.x = picture.width() - src.xMax();  // the same part, seen in the mirror
    }
    SDL_SetTextureColorMod(tex, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(tex, Channel(tint.a));
    // src is in art pixels; the texture may have been rasterised larger or smaller.
    float kx = float(tw) / picture.width(), ky = float(th) / picture.height();
    bool whole = src.x <= 0 && src.y <= 0 && src.xMax() >= picture.width() && src.yMax() >= picture.height();
    SDL_Rect s{int(std::lround(src.x * kx)), int(std::lround(src.y * ky)), int(std::lround(src.w * kx)),
               int(std::lround(src.h * ky))};
    SDL_FRect d = Snap(dst);
    if (d.w <= 0 || d.h <= 0) return;
    SDL_RenderCopyExF(renderer_, tex, whole ? nullptr : &s, &d, degrees, nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlBackend::FillRect(Rect dst, Color color) {
    ++callsThisFrame_;
    if (!renderer_ || clipEmpty_ || color.a <= 0) return;
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_FRect d = Snap(dst);
    if (d.w <= 0 || d.h <= 0) return;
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

bool SdlBackend::WritePng(SDL_Surface* rgba, const std::string& path, std::string* error) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) {
        if (error) *error = path + ": cannot convert the frame (" + SDL_GetError() + ")";
        return false;
    }
    bool ok = IMG_SavePNG(rgb, path.c_str()) == 0;
    if (!ok && error) *error = path + ": cannot write PNG (" + IMG_GetError() + ")";
    SDL_FreeSurface(rgb);
    return ok;
}

void SdlBackend::FinishFrame() {
    if (renderer_) SDL_RenderFlush(renderer_);
    drawCallsLastFrame = callsThisFrame_;
}

}  // namespace engine
