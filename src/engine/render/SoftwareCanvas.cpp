#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// Two channels of a pixel in the 16-bit halves of a 32-bit word (bytes 0 and 2, or 1 and 3, whatever
// the byte order): every product below stays within its half.
constexpr uint32_t kLanes = 0x00ff00ffu;
// The alpha byte (byte 3 in memory) as it lies in a 32-bit word on this machine.
constexpr uint32_t kAlpha = std::endian::native == std::endian::little ? 0xff000000u : 0x000000ffu;

// Four pixels at once: the same lane arithmetic as one, in a vector the compiler maps onto the
// machine's SIMD registers (a language extension of both GCC and Clang, not a platform API).
typedef uint32_t Quad __attribute__((vector_size(16)));

inline Quad LoadQuad(const uint8_t* p) {
    Quad v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void StoreQuad(uint8_t* p, Quad v) {
    std::memcpy(p, &v, sizeof v);
}
// The alpha byte of each pixel, 0..255.
constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;

inline uint32_t Load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void Store(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, 4);
}

// floor(channel × k / 256) for both halves' channels of each pair (k 0..255, per pixel for quads).
template <typename V, typename K>
inline V MulShift(V v, K k) {
    return (((v & kLanes) * k >> 8) & kLanes) | (((v >> 8) & kLanes) * k & ~kLanes);
}
// floor(channel × k / 255), exactly, for both halves (x / 255 = (x + 1 + x / 256) / 256 for x < 65026).
template <typename V, typename K>
inline V MulDiv255Lanes(V lanes, K k) {
    const V t = lanes * k;
    return ((t + 0x00010001u + ((t >> 8) & kLanes)) >> 8) & kLanes;
}
template <typename V, typename K>
inline V MulDiv255(V v, K k) {
    return MulDiv255Lanes<V, K>(v & kLanes, k) | (MulDiv255Lanes<V, K>((v >> 8) & kLanes, k) << 8);
}

// The same two for four pixels, on 16-bit lanes (one channel each, products within the lane), which
// every SIMD unit multiplies natively. `k` is given per pixel, spread over both of its lanes.
typedef uint16_t Lanes16 __attribute__((vector_size(16)));
inline Lanes16 Spread(Quad k) {
    return (Lanes16)(k | (k << 16));
}
inline Lanes16 Spread(uint32_t k) {
    return Lanes16{} + uint16_t(k);
}
inline Quad MulShift4(Quad v, Lanes16 k) {
    const Lanes16 rb = ((Lanes16)(v & kLanes) * k) >> 8;
    const Lanes16 ga = ((Lanes16)((v >> 8) & kLanes) * k) & 0xff00;
    return (Quad)(rb | ga);
}
inline Quad MulDiv255x4(Quad v, Lanes16 k) {
    const Lanes16 t = (Lanes16)(v & kLanes) * k, u = (Lanes16)((v >> 8) & kLanes) * k;
    return (Quad)(((t + 1 + (t >> 8)) >> 8) | (((u + 1 + (u >> 8)) >> 8) << 8));
}

// SDL's straight-alpha blend of pixels whose alpha is neither 0 nor 255 (the source's alpha channel
// counts as 255 in the sum, which is where its 253s at soft edges come from).
void BlendRow(uint8_t* d, const uint8_t* s, int n) {
    for (; n >= 4; n -= 4, d += 16, s += 16) {
        const Quad sv = LoadQuad(s), a = (sv >> kAlphaShift) & 0xffu;
        StoreQuad(d, MulShift4(sv | kAlpha, Spread(a)) + MulShift4(LoadQuad(d), Spread(255u - a)));
    }
    for (int i = 0; i < n; ++i, d += 4, s += 4) {
        const uint32_t sv = Load(s), a = s[3];
        Store(d, MulShift(sv | kAlpha, a) + MulShift(Load(d), 255 - a));
    }
}

// The same blend with one colour for every pixel (a flat tint), its source half worked out once.
void TintRow(uint8_t* d, uint32_t flat, int n) {
    const uint32_t a = reinterpret_cast<const uint8_t*>(&flat)[3];
    const uint32_t k = MulShift(flat | kAlpha, a), inv = 255 - a;
    const Lanes16 inv4 = Spread(inv);
    for (; n >= 4; n -= 4, d += 16) StoreQuad(d, k + MulShift4(LoadQuad(d), inv4));
    for (int i = 0; i < n; ++i, d += 4) Store(d, k + MulShift(Load(d), inv));
}

void SetRow(uint8_t* d, uint32_t v, int n) {
    const Quad q = Quad{} + v;
    for (; n >= 4; n -= 4, d += 16) StoreQuad(d, q);
    for (int i = 0; i < n; ++i, d += 4) Store(d, v);
}

// SDL's modulated blend: channels times the colour, alpha times the alpha, then the source
// premultiplied and laid over the destination, every step rounded down by /255.
void ModulatedRow(uint8_t* d, const uint8_t* s, int n, PixelMod m) {
    for (int i = 0; i < n; ++i, d += 4, s += 4) {
        const uint32_t a = uint32_t(s[3]) * m.a / 255, inv = 255 - a;
        d[0] = uint8_t(uint32_t(s[0]) * m.r / 255 * a / 255 + inv * d[0] / 255);
        d[1] = uint8_t(uint32_t(s[1]) * m.g / 255 * a / 255 + inv * d[1] / 255);
        d[2] = uint8_t(uint32_t(s[2]) * m.b / 255 * a / 255 + inv * d[2] / 255);
        d[3] = uint8_t(a + inv * d[3] / 255);
    }
}

// Over the destination, pixels already modulated and premultiplied: what is left of the modulated
// blend is the destination's share, (255 - alpha) × channel / 255.
void PremodulatedRow(uint8_t* d, const uint8_t* s, int n) {
    for (; n >= 4; n -= 4, d += 16, s += 16) {
        const Quad sv = LoadQuad(s), inv = 255u - ((sv >> kAlphaShift) & 0xffu);
        StoreQuad(d, sv + MulDiv255x4(LoadQuad(d), Spread(inv)));
    }
    for (int i = 0; i < n; ++i, d += 4, s += 4) Store(d, Load(s) + MulDiv255(Load(d), 255u - s[3]));
}

void ModulatedTintRow(uint8_t* d, uint32_t flat, int n, PixelMod m) {
    const uint8_t* s = reinterpret_cast<const uint8_t*>(&flat);
    const uint32_t a = uint32_t(s[3]) * m.a / 255, inv = 255 - a;
    uint8_t k[4] = {uint8_t(uint32_t(s[0]) * m.r / 255 * a / 255),
                    uint8_t(uint32_t(s[1]) * m.g / 255 * a / 255),
                    uint8_t(uint32_t(s[2]) * m.b / 255 * a / 255), uint8_t(a)};
    const uint32_t kv = Load(k);
    const Lanes16 inv4 = Spread(inv);
    for (; n >= 4; n -= 4, d += 16) StoreQuad(d, kv + MulDiv255x4(LoadQuad(d), inv4));
    for (int i = 0; i < n; ++i, d += 4) Store(d, kv + MulDiv255(Load(d), inv));
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(uint8_t* pixels, int width, int height, int pitch)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitch), clip_{0, 0, width, height} {}

void SoftwareCanvas::SetClip(std::optional<PixelRect> clip) {
    if (!clip) {
        clip_ = {0, 0, width_, height_};
        return;
    }
    const int x0 = std::max(clip->x, 0), y0 = std::max(clip->y, 0);
    const int x1 = std::min(clip->x + clip->w, width_), y1 = std::min(clip->y + clip->h, height_);
    clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SoftwareCanvas::Clear(uint32_t rgba) {
    if (height_ <= 0) return;
    SetRow(Row(0), rgba, width_);
    for (int y = 1; y < height_; ++y) std::memcpy(Row(y), Row(0), size_t(width_) * 4);
}

void SoftwareCanvas::Clear(uint32_t rgba, PixelRect rect) {
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, width_), y1 = std::min(rect.y + rect.h, height_);
    for (int y = y0; y < y1; ++y) SetRow(Row(y) + size_t(x0) * 4, rgba, x1 - x0);
}

void SoftwareCanvas::Fill(PixelRect rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const int x0 = std::max(rect.x, clip_.x), y0 = std::max(rect.y, clip_.y);
    const int x1 = std::min(rect.x + rect.w, clip_.x + clip_.w),
              y1 = std::min(rect.y + rect.h, clip_.y + clip_.h);
    if (x1 <= x0 || y1 <= y0 || a == 0) return;
    const uint8_t k[4] = {uint8_t(r * a / 255), uint8_t(g * a / 255), uint8_t(b * a / 255), a};
    const uint32_t kv = Load(k), inv = 255u - a;
    for (int y = y0; y < y1; ++y) {
        uint8_t* d = Row(y) + size_t(x0) * 4;
        if (a == 255) {
            SetRow(d, kv, x1 - x0);
            continue;
        }
        int n = x1 - x0;
        const Lanes16 inv4 = Spread(inv);
        for (; n >= 4; n -= 4, d += 16) StoreQuad(d, kv + MulDiv255x4(LoadQuad(d), inv4));
        for (; n > 0; --n, d += 4) Store(d, kv + MulDiv255(Load(d), inv));
    }
}

void SoftwareCanvas::Copy(const uint8_t* src, int srcPitch, int w, int h, int x, int y) {
    const int dx0 = std::max(x, clip_.x), dy0 = std::max(y, clip_.y);
    const int dx1 = std::min(x + w, clip_.x + clip_.w), dy1 = std::min(y + h, clip_.y + clip_.h);
    if (dx1 <= dx0 || dy1 <= dy0) return;
    for (int dy = dy0; dy < dy1; ++dy)
        std::memcpy(Row(dy) + size_t(dx0) * 4, src + size_t(dy - y) * size_t(srcPitch) + size_t(dx0 - x) * 4,
                    size_t(dx1 - dx0) * 4);
}

void SoftwareCanvas::Premodulate(const uint8_t* src, int pitch, int w, int h, PixelMod m, uint8_t* out) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = src + size_t(y) * size_t(pitch);
        uint8_t* d = out + size_t(y) * size_t(w) * 4;
        for (int x = 0; x < w; ++x, s += 4, d += 4) {
            const uint32_t a = uint32_t(s[3]) * m.a / 255;
            d[0] = uint8_t(uint32_t(s[0]) * m.r / 255 * a / 255);
            d[1] = uint8_t(uint32_t(s[1]) * m.g / 255 * a / 255);
            d[2] = uint8_t(uint32_t(s[2]) * m.b / 255 * a / 255);
            d[3] = uint8_t(a);
        }
    }
}

void SoftwareCanvas::Draw(const uint8_t* src, int srcPitch, const PixelRuns& runs, PixelRect part, int x,
                          int y, PixelMod mod) {
    DrawRuns(src, srcPitch, runs, part, x, y, mod, false);
}

void SoftwareCanvas::DrawPremodulated(const uint8_t* src, int srcPitch, const PixelRuns& runs, PixelRect part,
                                      int x, int y) {
    DrawRuns(src, srcPitch, runs, part, x, y, PixelMod{}, true);
}

void SoftwareCanvas::DrawRuns(const uint8_t* src, int srcPitch, const PixelRuns& runs, PixelRect part, int x,
                              int y, PixelMod mod, bool premodulated) {
    // The part as the picture has it, then where it lands, cut to the clip.
    part.w = std::min(part.w, runs.width - part.x);
    part.h = std::min(part.h, runs.height - part.y);
    if (part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 || mod.a == 0) return;
    const int dx0 = std::max(x, clip_.x), dy0 = std::max(y, clip_.y);
    const int dx1 = std::min(x + part.w, clip_.x + clip_.w), dy1 = std::min(y + part.h, clip_.y + clip_.h);
    if (dx1 <= dx0 || dy1 <= dy0) return;
    const int shift = x - part.x;  // destination x of source x
    const int sx0 = dx0 - shift, sx1 = dx1 - shift;
    const bool plain = mod.none();
    if (runs.uniform && reinterpret_cast<const uint8_t*>(&runs.flat)[3] == 0) return;  // clear all over

    for (int dy = dy0; dy < dy1; ++dy) {
        const int sy = part.y + (dy - y);
        uint8_t* drow = Row(dy);
        const uint8_t* srow = src + size_t(sy) * size_t(srcPitch);
        if (runs.uniform && !premodulated) {
            uint8_t* d = drow + size_t(dx0) * 4;
            const int n = dx1 - dx0;
            const uint8_t alpha = reinterpret_cast<const uint8_t*>(&runs.flat)[3];
            if (!plain)
                ModulatedTintRow(d, runs.flat, n, mod);
            else if (alpha == 255)
                SetRow(d, runs.flat, n);
            else
                TintRow(d, runs.flat, n);
            continue;
        }
        for (uint32_t i = runs.rowFirst[size_t(sy)], end = runs.rowFirst[size_t(sy) + 1]; i < end; ++i) {
            const PixelRuns::Run& run = runs.runs[i];
            const int a = std::max(run.x, sx0), b = std::min(run.x + run.len, sx1);
            if (a >= b) continue;
            uint8_t* d = drow + size_t(a + shift) * 4;
            const uint8_t* s = srow + size_t(a) * 4;
            if (!plain)
                ModulatedRow(d, s, b - a, mod);
            else if (run.opaque)
                std::memcpy(d, s, size_t(b - a) * 4);
            else if (premodulated)
                PremodulatedRow(d, s, b - a);
            else
                BlendRow(d, s, b - a);
        }
    }
}

}  // namespace engine
