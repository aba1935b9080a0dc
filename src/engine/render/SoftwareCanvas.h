#pragma once
// Drawing into RGBA8 pixels in memory with the same arithmetic as SDL's software renderer (its
// straight-alpha blend, its modulated blend and its blended fill), so that a frame drawn here matches
// one drawn through SDL to the byte, only faster: pictures are drawn by their PixelRuns, uniform
// tints in one pass, and nothing is converted or allocated per draw. Does not own the pixels.
#include <cstdint>
#include <optional>

#include "engine/render/PixelRuns.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Colour and alpha multipliers of a draw, 0..255 (255: unchanged).
struct PixelMod {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool none() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

class SoftwareCanvas {
  public:
    // `pixels`: `height` rows of `pitch` bytes, RGBA8; kept for the canvas's life, not owned.
    SoftwareCanvas(uint8_t* pixels, int width, int height, int pitch);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect clip() const { return clip_; }
    // Later fills and draws keep inside `clip` (pixels, cut to the canvas; may be empty) until reset.
    void SetClip(std::optional<PixelRect> clip);
    // Every pixel to `rgba` (RGBA bytes in memory order), the clip notwithstanding.
    void Clear(uint32_t rgba);
    // The pixels of `rect` (cut to the canvas) to `rgba`, the clip notwithstanding.
    void Clear(uint32_t rgba, PixelRect rect);
    // `rect` blended with the colour as SDL blends a filled rectangle.
    void Fill(PixelRect rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // The `part` of a picture (`src`: RGBA8 rows of `srcPitch` bytes, split into `runs`) drawn 1:1 with
    // its top-left corner at (x, y), multiplied by `mod`, blended over what is there.
    void Draw(const uint8_t* src, int srcPitch, const PixelRuns& runs, PixelRect part, int x, int y,
              PixelMod mod);
    // The same for pixels already multiplied by a draw's PixelMod (Premodulate): what a tinted
    // picture that is drawn again and again costs once instead of every frame.
    void DrawPremodulated(const uint8_t* src, int srcPitch, const PixelRuns& runs, PixelRect part, int x,
                          int y);
    // `w` × `h` pixels (`pitch` bytes a row) multiplied by `mod` and premultiplied by their alpha as
    // the modulated blend does it, into `out` (w × h × 4 bytes, rows packed).
    static void Premodulate(const uint8_t* src, int pitch, int w, int h, PixelMod mod, uint8_t* out);

    // `w` × `h` pixels of `src` copied as they are (no blending) with their top-left corner at (x, y).
    void Copy(const uint8_t* src, int srcPitch, int w, int h, int x, int y);

  private:
    void DrawRuns(const uint8_t* src, int srcPitch, const PixelRuns& runs, PixelRect part, int x, int y,
                  PixelMod mod, bool premodulated);
    uint8_t* Row(int y) const { return pixels_ + size_t(y) * size_t(pitch_); }
    uint8_t* pixels_;
    int width_, height_, pitch_;
    PixelRect clip_;
};

}  // namespace engine
