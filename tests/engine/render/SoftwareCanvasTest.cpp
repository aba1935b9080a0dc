/*
 * Compares the offscreen backend's own drawing with SDL's software renderer, and checks the run
 * tables that describe which pixels of a picture show. The drawing test sends the same background
 * and the same draw through two backends, one built with false as its second argument to serve as
 * the SDL reference, then compares their frames pixel by pixel with no tolerance. The run test
 * rebuilds the coverage from the table and holds it against the source alpha. Both use generated
 * pictures with fixed seeds, so a failure repeats at the same pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/PixelRuns.h"

using namespace engine;

namespace {

// Straight-alpha pixels with clear, opaque and in-between runs, as anti-aliased art has them.
Image Noise(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    Image img{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) img.rgba[i + c] = uint8_t(rng());
        const int kind = int(rng() % 4);
        // About a quarter of the pixels are clear, a quarter opaque and the rest random. Clear
        // pixels keep their random colour, so drawing that lets a hidden colour through would be
        // noticed.
        img.rgba[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : uint8_t(rng());
    }
    return img;
}

// One colour all over, the kind of picture that PixelRuns reports as uniform.
Image Flat(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image img{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = a;
    }
    return img;
}

// One draw to compare. The defaults describe an unscaled, untinted blend that lies inside the
// frame, so a case names just what it changes. Designated initialisers must follow the order of
// these fields.
struct Case {
    const char* what = "";
    bool flat = false;
    Rect src{0, 0, 40, 30};  // of the 40 × 30 picture
    Rect dst{5, 7, 40, 30};
    bool mirrored = false;
    // Also the colour of the rectangle when fill is set; the source, mirror and picture are then
    // unused.
    Color tint = Color::White();
    // When empty, SetClip is not called at all.
    std::optional<Rect> clip = std::nullopt;
    bool fill = false;
};

// The frames the offscreen backend draws in memory are the frames SDL's software renderer draws,
// byte for byte, so the game's screenshots keep their look.
TEST(SoftwareCanvas, DrawsWhatSdlsSoftwareRendererDraws) {
    const Case cases[] = {
        {.what = "plain blend"},
        {.what = "off the top-left edge", .dst = {-9, -4, 40, 30}},
        {.what = "off the bottom-right edge", .dst = {50, 40, 40, 30}},
        {.what = "a part", .src = {6, 4, 20, 13}, .dst = {3, 3, 20, 13}},
        {.what = "mirrored part", .src = {6, 4, 20, 13}, .dst = {3, 3, 20, 13}, .mirrored = true},
        {.what = "alpha tint", .tint = Color::FromHex("#ffffff80")},
        {.what = "colour tint", .tint = Color::FromHex("#e85d75")},
        {.what = "mirrored, colour and alpha", .mirrored = true, .tint = Color::FromHex("#5b6c8f4d")},
        {.what = "stretched", .dst = {2, 3, 57, 41}},
        {.what = "stretched part off the edge, tinted",
         .src = {8, 0, 16, 30},
         .dst = {30, -5, 50, 70},
         .mirrored = true,
         .tint = Color::FromHex("#fff4e0c0")},
        {.what = "clipped", .clip = Rect{10, 9, 17, 11}},
        {.what = "flat tint", .flat = true},
        {.what = "flat tint, tinted again", .flat = true, .tint = Color::FromHex("#9fd3e6b0")},
        {.what = "filled rectangle",
         .dst = {4, 6, 33, 21},
         .tint = Color::FromHex("#1b24478c"),
         .fill = true},
        {.what = "opaque fill, clipped",
         .dst = {4, 6, 33, 21},
         .tint = Color::FromHex("#f2c14e"),
         .clip = Rect{0, 0, 20, 64},
         .fill = true},
    };

    // Small enough for the cases to cross its edges: a 40 × 30 picture at (50, 40) would reach
    // (90, 70). The last case's clip is 64 high and so extends past the frame too.
    constexpr int W = 64, H = 48;
    // The frame under the draw: opaque, as a frame is once cleared, but of every colour.
    Image background = Noise(W, H, 7);
    for (size_t i = 3; i < background.rgba.size(); i += 4) background.rgba[i] = 255;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image art = c.flat ? Flat(40, 30, 0x1b, 0x24, 0x47, 140) : Noise(40, 30, 11);
        // Each backend its own pictures: a picture keeps what one backend made of it.
        OffscreenBackend sdl({W, H}, false), mine({W, H});
        // Index 0 goes with the SDL reference and index 1 with the backend under test, matching k
        // below.
        const PicturePtr under[] = {Picture::FromImage("base", background),
                                    Picture::FromImage("base", background)};
        const PicturePtr pics[] = {Picture::FromImage("art", art), Picture::FromImage("art", art)};
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        ASSERT_TRUE(mine.ok()) << mine.error();
        // Twice: a tint seen again is drawn from pixels multiplied out the first time.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "first frame" : "second frame");
            for (int k = 0; k < 2; ++k) {
                OffscreenBackend* b = k == 0 ? &sdl : &mine;
                b->BeginFrame(Color::Black());
                // Drawn before the clip is set, so it covers the whole frame and the clip limits
                // just the draw being compared.
                b->Draw(*under[k], {0, 0, W, H}, {0, 0, W, H}, 0, false, Color::White());
                if (c.clip) b->SetClip(*c.clip);
                if (c.fill)
                    b->FillRect(c.dst, c.tint);
                else
                    b->Draw(*pics[k], c.src, c.dst, 0, c.mirrored, c.tint);
                // The frame is finished before its pixels are read back below.
                b->EndFrame();
            }
            int differing = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const Color want = sdl.PixelAt(x, y), got = mine.PixelAt(x, y);
                    // The counter goes up only when a channel differs, because && stops early
                    // otherwise. The first three differences are printed in full and the rest just
                    // counted, which keeps a badly wrong frame from flooding the log.
                    if ((want.r != got.r || want.g != got.g || want.b != got.b || want.a != got.a) &&
                        differing++ < 3)
                        ADD_FAILURE()
                            << "pixel " << x << "," << y << ": " << got.r * 255 << "," << got.g * 255 << ","
                            << got.b * 255 << "," << got.a * 255 << " where SDL has " << want.r * 255 << ","
                            << want.g * 255 << "," << want.b * 255 << "," << want.a * 255;
                }
            EXPECT_EQ(differing, 0);
        }
    }
}

// Runs are what the drawing trusts to skip and to copy: they must cover exactly the pixels that show.
TEST(PixelRuns, CoverEveryShownPixelOnceAndTellOpaqueFromSoft) {
    const Image art = Noise(37, 9, 3);
    // The last argument is the length of a row in bytes, not pixels: 37 × 4 = 148.
    const PixelRuns runs = PixelRuns::Of(art.rgba.data(), art.width, art.height, art.width * 4);
    // Row y owns the runs from rowFirst[y] up to, but not including, rowFirst[y + 1]. The extra
    // entry closes the last row, so 9 rows need 10 entries.
    ASSERT_EQ(runs.rowFirst.size(), size_t(art.height) + 1);
    for (int y = 0; y < art.height; ++y) {
        std::vector<int> seen(size_t(art.width), 0);
        for (uint32_t i = runs.rowFirst[size_t(y)]; i < runs.rowFirst[size_t(y) + 1]; ++i)
            for (int x = runs.runs[i].x; x < runs.runs[i].x + runs.runs[i].len; ++x) {
                const uint8_t alpha = art.rgba[(size_t(y) * art.width + x) * 4 + 3];
                EXPECT_NE(alpha, 0) << x << "," << y;
                // A run may not mix the two kinds. Alphas 0, 255, 255, 90, 0 need an opaque run of
                // 2 at x 1 and a soft run of 1 at x 3.
                EXPECT_EQ(alpha == 255, runs.runs[i].opaque) << x << "," << y;
                ++seen[size_t(x)];
            }
        // The loop above looks only at pixels that some run covers. Counting here also finds shown
        // pixels that were missed and pixels covered twice.
        for (int x = 0; x < art.width; ++x)
            EXPECT_EQ(seen[size_t(x)], art.rgba[(size_t(y) * art.width + x) * 4 + 3] ? 1 : 0)
                << x << "," << y;
    }
    EXPECT_FALSE(runs.opaque);
    EXPECT_FALSE(runs.uniform);

    const Image tint = Flat(5, 3, 1, 2, 3, 200);
    const PixelRuns flat = PixelRuns::Of(tint.rgba.data(), 5, 3, 5 * 4);
    // Uniform is about one colour, not opacity: this picture has alpha 200 throughout.
    EXPECT_TRUE(flat.uniform);
    // The shared colour is kept as the same four bytes, in the same order, as a pixel of the
    // picture.
    EXPECT_EQ(std::memcmp(&flat.flat, tint.rgba.data(), 4), 0);
    Image solid = Flat(4, 4, 9, 9, 9, 255);
    // Index 20 is the red byte of pixel 5, at (1, 1) in a picture 4 wide. Away from the first
    // pixel and the first row, it takes a scan of the whole picture to find.
    solid.rgba[5 * 4] = 10;  // one pixel of another colour: opaque, but no longer uniform
    const PixelRuns opaque = PixelRuns::Of(solid.rgba.data(), 4, 4, 4 * 4);
    EXPECT_TRUE(opaque.opaque);
    EXPECT_FALSE(opaque.uniform);
}

}  // namespace
