#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/PixelRuns.h"

namespace engine {

namespace {

// High bits set so our keys never look like a zero "nothing cached" key.
std::atomic<uint64_t> g_nextBackendId{0x5d1b000000000001ull};

// A picture's pixels mirrored left to right.
Image Mirrored(const Image& img) {
    Image out{img.width, img.height, std::vector<uint8_t>(img.rgba.size())};
    const uint32_t* src = reinterpret_cast<const uint32_t*>(img.rgba.data());
    uint32_t* dst = reinterpret_cast<uint32_t*>(out.rgba.data());
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            dst[size_t(y) * img.width + x] = src[size_t(y) * img.width + (img.width - 1 - x)];
    return out;
}

// An SDL stream that keeps what is written in memory, so that writing the file itself is ours to check
// (SDL's file stream drops a failed write or close, and a full disk then left a cut PNG and an "ok").
SDL_RWops* MemoryWriter(std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        auto& b = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        // Only telling where the end is: the PNG writer appends and never rewrites.
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return Sint64(b.size());
        return SDL_SetError("a memory writer only appends");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t num) -> size_t {
        auto& b = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(data);
        b.insert(b.end(), p, p + size * num);
        return num;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Writes `bytes` to `path`, every step checked: the data, the flush and the close (where a full disk or
// a quota shows). Empty on success, else why.
std::string WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return std::strerror(errno);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    int err = errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    return ok ? std::string() : std::strerror(err ? err : EIO);
}

// The pixels of a picture drawn with one tint, multiplied out once (a panel in the interface's
// colour, a see-through roof): kept while the same tint is drawn.
struct Premodulated {
    PixelMod mod;
    std::vector<uint8_t> rgba;
    PixelRuns runs;
    uint64_t lastFrame = 0;
};
constexpr size_t kTintsPerPicture = 3;

// Pixels ready to be drawn in memory: the image and its runs.
struct MemoryPixels {
    const uint8_t* rgba = nullptr;
    int pitch = 0;
    PixelRuns runs;
    std::vector<Premodulated> tinted = {};

    PixelMod lastMod = {};  // the tint last blended as it is, to tell a steady tint from a fade
    bool lastModSeen = false;

    // Draws `part` at (x, y) on `canvas`. A tint seen twice running is multiplied out once and kept;
    // one that changes every frame (a fade) is blended as it is.
    void Draw(SoftwareCanvas& canvas, PixelRect part, int x, int y, PixelMod mod, uint64_t frame) {
        if (mod.none() || runs.uniform) {
            canvas.Draw(rgba, pitch, runs, part, x, y, mod);
            return;
        }
        auto same = [&](PixelMod m) { return m.r == mod.r && m.g == mod.g && m.b == mod.b && m.a == mod.a; };
        auto it =
            std::find_if(tinted.begin(), tinted.end(), [&](const Premodulated& t) { return same(t.mod); });
        if (it == tinted.end()) {
            if (!lastModSeen || !same(lastMod)) {
                lastMod = mod;
                lastModSeen = true;
                canvas.Draw(rgba, pitch, runs, part, x, y, mod);
                return;
            }
            if (tinted.size() >= kTintsPerPicture)
                tinted.erase(std::min_element(
                    tinted.begin(), tinted.end(),
                    [](const Premodulated& a, const Premodulated& b) { return a.lastFrame < b.lastFrame; }));
            Premodulated t;
            t.mod = mod;
            t.rgba.resize(size_t(runs.width) * size_t(runs.height) * 4);
            SoftwareCanvas::Premodulate(rgba, pitch, runs.width, runs.height, mod, t.rgba.data());
            t.runs = PixelRuns::Of(t.rgba.data(), runs.width, runs.height, runs.width * 4);
            tinted.push_back(std::move(t));
            it = tinted.end() - 1;
        }
        it->lastFrame = frame;
        canvas.DrawPremodulated(it->rgba.data(), runs.width * 4, it->runs, part, x, y);
    }
};

// A part of a picture stretched to the size it is drawn at, made the way SDL's software renderer
// stretches (linear), so a nine-slice panel or a scaled icon is stretched once instead of every frame.
struct ScaledCopy {
    bool mirrored = false;
    SDL_Rect src{};
    int w = 0, h = 0;
    Image image;
    MemoryPixels pixels;
    uint64_t lastFrame = 0;
};
constexpr size_t kScaledCopiesPerPicture = 12;

SDL_Texture* MakeTexture(SDL_Renderer* r, const Image& img, bool mirror) {
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) return nullptr;
    if (mirror) {
        const Image px = Mirrored(img);
        SDL_UpdateTexture(t, nullptr, px.rgba.data(), img.width * 4);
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

bool Complete(const Image* img) {
    return img && img->width > 0 && img->height > 0 &&
           img->rgba.size() >= size_t(img->width) * size_t(img->height) * 4;
}

// A layer's pixels, drawn into by a canvas of their own.
struct MemoryLayer : RenderLayer {
    Image pixels;
};

}  // namespace

// What the backend keeps on a picture: its textures and, when drawing in memory, its runs and
// stretched copies. Made for one version of the picture at one raster scale.
struct SdlBackend::CachedPicture {
    SDL_Texture* texture = nullptr;   // made on the first draw through the renderer
    SDL_Texture* mirrored = nullptr;  // software renderers only, made on the first mirrored draw
    bool uploaded = false;            // tried: a picture that cannot be decoded is not retried
    std::weak_ptr<int> owner;
    uint64_t version = 0;
    float scale = 0;
    int w = 0, h = 0;              // of the pixels, once known
    const Image* image = nullptr;  // the picture's own pixels the runs were made from
    std::optional<MemoryPixels> plain;
    std::unique_ptr<Image> mirroredImage;
    std::optional<MemoryPixels> mirroredPixels;
    std::vector<ScaledCopy> scaled;
    bool counted = false;
    ~CachedPicture() {
        if (owner.expired()) return;
        if (texture) SDL_DestroyTexture(texture);
        if (mirrored) SDL_DestroyTexture(mirrored);
    }
};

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
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlBackend::AttachPixels(uint8_t* pixels, int width, int height, int pitch) {
    if (!renderer_ || !pixels) return;
    canvas_.emplace(pixels, width, height, pitch);
}

void SdlBackend::BeginFrame(Color clear) {
    callsThisFrame_ = 0;
    IntSize out = outputSize();
    float scale = out.h > 0 ? out.h / 1080.0f : 1.0f;
    rasterScale_ = std::max(1.0f / 32.0f, std::round(scale * 32.0f) / 32.0f);
    clipEmpty_ = false;
    ++frame_;
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (canvas_) {
        canvas_->SetClip(std::nullopt);
        const uint8_t c[4] = {Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a)};
        uint32_t v;
        std::memcpy(&v, c, 4);
        pendingClear_ = v;
        layersDrawn_.clear();
        return;
    }
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlBackend::ClearWhatLayersLeft() {
    if (!pendingClear_) return;
    const uint32_t v = *pendingClear_;
    pendingClear_.reset();
    SoftwareCanvas& frame = frameCanvas_ ? *frameCanvas_ : *canvas_;
    if (layersDrawn_.empty()) {
        frame.Clear(v);
        return;
    }
    // Row by row, the spans no layer covers.
    std::vector<std::pair<int, int>> spans;
    for (int y = 0; y < frame.height(); ++y) {
        spans.clear();
        for (const PixelRect& r : layersDrawn_)
            if (y >= r.y && y < r.y + r.h) spans.push_back({r.x, r.x + r.w});
        std::sort(spans.begin(), spans.end());
        int x = 0;
        for (auto [x0, x1] : spans) {
            if (x0 > x) frame.Clear(v, {x, y, x0 - x, 1});
            x = std::max(x, x1);
        }
        if (x < frame.width()) frame.Clear(v, {x, y, frame.width() - x, 1});
    }
    layersDrawn_.clear();
}

SdlBackend::CachedPicture* SdlBackend::EntryFor(const Picture& picture) {
    const float scale = picture.isSvg() ? rasterScale_ : 1.0f;
    if (picture.backendTextureKey == id_ && picture.backendTexture) {
        auto* cached = static_cast<CachedPicture*>(picture.backendTexture.get());
        if (cached->version == picture.version() && cached->scale == scale) return cached;
    }
    auto cached = std::make_shared<CachedPicture>();
    cached->owner = alive_;
    cached->version = picture.version();
    cached->scale = scale;
    picture.backendTexture = cached;
    picture.backendTextureKey = id_;
    return cached.get();
}

SDL_Texture* SdlBackend::TextureFor(const Picture& picture, int& texW, int& texH, bool mirrored) {
    CachedPicture* cached = EntryFor(picture);
    if (!cached->uploaded) {
        cached->uploaded = true;
        const Image* img = picture.Pixels(cached->scale);
        // A picture made at run time may carry a size before its pixels (a text still being laid out).
        if (Complete(img)) {
            if (SDL_Texture* t = MakeTexture(renderer_, *img, false)) {
                cached->texture = t;
                cached->w = img->width;
                cached->h = img->height;
                if (!cached->counted) ++texturesCreated_;
                cached->counted = true;
            } else {
                std::fprintf(stderr, "render: %s: cannot make a texture (%s)\n", picture.name().c_str(),
                             SDL_GetError());
            }
        } else if (!img) {
            std::fprintf(stderr, "render: %s\n", picture.lastDecodeError().c_str());
        }
    }
    texW = cached->w;
    texH = cached->h;
    if (!mirrored || !cached->texture) return cached->texture;
    if (!cached->mirrored)
        if (const Image* img = picture.Pixels(cached->scale);
            img && img->width == cached->w && img->height == cached->h)
            cached->mirrored = MakeTexture(renderer_, *img, true);
    return cached->mirrored;
}

void SdlBackend::Draw(const Picture& picture, Rect src, Rect dst, float degrees, bool flipX, Color tint) {
    ++callsThisFrame_;
    if (!renderer_ || clipEmpty_ || picture.width() <= 0 || picture.height() <= 0 || tint.a <= 0) return;
    const bool turned = std::fmod(degrees, 360.0f) != 0;
    if (canvas_ && !frameCanvas_) ClearWhatLayersLeft();
    if (canvas_ && !turned) {
        DrawInMemory(picture, src, dst, flipX, tint);
        return;
    }
    if (frameCanvas_) return;  // a layer keeps no rotated pictures
    int tw = 0, th = 0;
    // The software renderer turns every mirrored copy into a rotate-and-zoom through a scratch
    // surface; a mirrored texture made once keeps such frames as fast as unmirrored ones.
    bool premirror = flipX && software_ && !turned;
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
    // What is drawn in memory next must land on top of this.
    if (canvas_) SDL_RenderFlush(renderer_);
}

const Image* SdlBackend::InMemoryImage(const Picture& picture, CachedPicture& cached) {
    const Image* img = picture.Pixels(cached.scale);
    if (!Complete(img)) {
        if (!img && !cached.uploaded) std::fprintf(stderr, "render: %s\n", picture.lastDecodeError().c_str());
        cached.uploaded = true;
        return nullptr;
    }
    // The picture may have let go of the pixels the runs were made from (another scale was asked for).
    if (cached.image != img) {
        cached.image = img;
        cached.plain.reset();
        cached.mirroredImage.reset();
        cached.mirroredPixels.reset();
        cached.scaled.clear();
    }
    cached.w = img->width;
    cached.h = img->height;
    if (!cached.counted) ++texturesCreated_;
    cached.counted = true;
    return img;
}

void SdlBackend::Prepare(const Picture& picture) {
    if (!renderer_ || picture.width() <= 0 || picture.height() <= 0) return;
    if (!canvas_) {
        int w = 0, h = 0;
        TextureFor(picture, w, h, false);
        return;
    }
    CachedPicture* cached = EntryFor(picture);
    const Image* img = InMemoryImage(picture, *cached);
    if (img && !cached->plain)
        cached->plain =
            MemoryPixels{img->rgba.data(), img->width * 4,
                         PixelRuns::Of(img->rgba.data(), img->width, img->height, img->width * 4)};
}

void SdlBackend::DrawInMemory(const Picture& picture, Rect src, Rect dst, bool mirrored, Color tint) {
    CachedPicture* cached = EntryFor(picture);
    const Image* img = InMemoryImage(picture, *cached);
    if (!img) return;
    const Image* source = img;
    std::optional<MemoryPixels>* pixels = &cached->plain;
    if (mirrored) {
        if (!cached->mirroredImage) cached->mirroredImage = std::make_unique<Image>(Mirrored(*img));
        source = cached->mirroredImage.get();
        pixels = &cached->mirroredPixels;
        src.x = picture.width() - src.xMax();  // the same part, seen in the mirror
    }
    if (!*pixels)
        *pixels = MemoryPixels{
            source->rgba.data(), source->width * 4,
            PixelRuns::Of(source->rgba.data(), source->width, source->height, source->width * 4)};

    // As SDL does: src in art pixels to pixels of the raster, cut to the picture, stretched to dst.
    const float kx = float(img->width) / picture.width(), ky = float(img->height) / picture.height();
    const bool whole =
        src.x <= 0 && src.y <= 0 && src.xMax() >= picture.width() && src.yMax() >= picture.height();
    SDL_Rect s{0, 0, img->width, img->height};
    if (!whole) {
        const SDL_Rect part{int(std::lround(src.x * kx)), int(std::lround(src.y * ky)),
                            int(std::lround(src.w * kx)), int(std::lround(src.h * ky))};
        const SDL_Rect all = s;
        if (!SDL_IntersectRect(&part, &all, &s)) return;
    }
    const SDL_FRect d = Snap(dst);
    if (d.w <= 0 || d.h <= 0) return;
    const int dx = int(d.x), dy = int(d.y), dw = int(d.w), dh = int(d.h);
    const PixelMod mod{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    if (dw == s.w && dh == s.h) {
        (*pixels)->Draw(*canvas_, {s.x, s.y, s.w, s.h}, dx, dy, mod, frame_);
        return;
    }
    auto same = [&](const ScaledCopy& c) {
        return c.mirrored == mirrored && c.w == dw && c.h == dh && c.src.x == s.x && c.src.y == s.y &&
               c.src.w == s.w && c.src.h == s.h;
    };
    auto it = std::find_if(cached->scaled.begin(), cached->scaled.end(), same);
    if (it == cached->scaled.end()) {
        ScaledCopy copy;
        copy.mirrored = mirrored;
        copy.src = s;
        copy.w = dw;
        copy.h = dh;
        copy.image = Image{dw, dh, std::vector<uint8_t>(size_t(dw) * size_t(dh) * 4)};
        SDL_Surface* from =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(source->rgba.data()), source->width,
                                               source->height, 32, source->width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(copy.image.rgba.data(), dw, dh, 32, dw * 4,
                                                             SDL_PIXELFORMAT_RGBA32);
        const bool ok = from && to && SDL_SoftStretchLinear(from, &s, to, nullptr) == 0;
        if (from) SDL_FreeSurface(from);
        if (to) SDL_FreeSurface(to);
        if (!ok) {
            std::fprintf(stderr, "render: %s: cannot stretch to %d x %d (%s)\n", picture.name().c_str(), dw,
                         dh, SDL_GetError());
            return;
        }
        copy.pixels = MemoryPixels{copy.image.rgba.data(), dw * 4,
                                   PixelRuns::Of(copy.image.rgba.data(), dw, dh, dw * 4)};
        if (cached->scaled.size() >= kScaledCopiesPerPicture)
            cached->scaled.erase(std::min_element(
                cached->scaled.begin(), cached->scaled.end(),
                [](const ScaledCopy& a, const ScaledCopy& b) { return a.lastFrame < b.lastFrame; }));
        cached->scaled.push_back(std::move(copy));
        it = cached->scaled.end() - 1;
    }
    it->lastFrame = frame_;
    it->pixels.Draw(*canvas_, {0, 0, dw, dh}, dx, dy, mod, frame_);
}

void SdlBackend::FillRect(Rect dst, Color color) {
    ++callsThisFrame_;
    if (!renderer_ || clipEmpty_ || color.a <= 0) return;
    SDL_FRect d = Snap(dst);
    if (d.w <= 0 || d.h <= 0) return;
    if (canvas_) {
        if (!frameCanvas_) ClearWhatLayersLeft();
        canvas_->Fill({int(d.x), int(d.y), int(d.w), int(d.h)}, Channel(color.r), Channel(color.g),
                      Channel(color.b), Channel(color.a));
        return;
    }
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderFillRectF(renderer_, &d);
}

std::unique_ptr<RenderLayer> SdlBackend::CreateLayer(IntSize size) {
    if (!canvas_ || size.w <= 0 || size.h <= 0) return nullptr;
    auto layer = std::make_unique<MemoryLayer>();
    layer->pixels = Image{size.w, size.h, std::vector<uint8_t>(size_t(size.w) * size_t(size.h) * 4)};
    return layer;
}

void SdlBackend::BeginLayer(RenderLayer& layer, Color clear) {
    auto* memory = dynamic_cast<MemoryLayer*>(&layer);
    if (!canvas_ || frameCanvas_ || !memory) return;
    frameCanvas_ = canvas_;
    clipEmptyInFrame_ = clipEmpty_;
    clipEmpty_ = false;
    Image& px = memory->pixels;
    canvas_.emplace(px.rgba.data(), px.width, px.height, px.width * 4);
    const uint8_t c[4] = {Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a)};
    uint32_t v;
    std::memcpy(&v, c, 4);
    canvas_->Clear(v);
}

void SdlBackend::EndLayer() {
    if (!frameCanvas_) return;
    canvas_ = frameCanvas_;
    frameCanvas_.reset();
    clipEmpty_ = clipEmptyInFrame_;
}

void SdlBackend::DrawLayer(const RenderLayer& layer, int x, int y) {
    ++callsThisFrame_;
    const auto* memory = dynamic_cast<const MemoryLayer*>(&layer);
    if (!canvas_ || frameCanvas_ || clipEmpty_ || !memory) return;
    const Image& px = memory->pixels;
    canvas_->Copy(px.rgba.data(), px.width * 4, px.width, px.height, x, y);
    // A layer copied before the frame's clear is made needs no clear under it.
    if (pendingClear_) {
        const PixelRect c = canvas_->clip();
        const int x0 = std::max(x, c.x), y0 = std::max(y, c.y);
        const int x1 = std::min(x + px.width, c.x + c.w), y1 = std::min(y + px.height, c.y + c.h);
        if (x1 > x0 && y1 > y0) layersDrawn_.push_back({x0, y0, x1 - x0, y1 - y0});
    }
}

void SdlBackend::SetClip(std::optional<Rect> clip) {
    clipEmpty_ = false;
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (canvas_) canvas_->SetClip(std::nullopt);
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
    if (canvas_) canvas_->SetClip(PixelRect{x0, y0, x1 - x0, y1 - y0});
}

bool SdlBackend::WritePng(SDL_Surface* rgba, const std::string& path, std::string* error) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) {
        if (error) *error = path + ": cannot convert the frame (" + SDL_GetError() + ")";
        return false;
    }
    std::vector<uint8_t> png;
    SDL_RWops* rw = MemoryWriter(png);
    bool ok = rw && IMG_SavePNG_RW(rgb, rw, /*freedst=*/1) == 0;
    SDL_FreeSurface(rgb);
    if (!ok) {
        if (error) *error = path + ": cannot encode PNG (" + IMG_GetError() + ")";
        return false;
    }
    std::string why = WriteWholeFile(path, png);
    if (!why.empty() && error) *error = path + ": cannot write PNG (" + why + ")";
    return why.empty();
}

void SdlBackend::FinishFrame() {
    if (canvas_) {
        EndLayer();
        ClearWhatLayersLeft();
    }
    if (renderer_) SDL_RenderFlush(renderer_);
    drawCallsLastFrame = callsThisFrame_;
}

}  // namespace engine
