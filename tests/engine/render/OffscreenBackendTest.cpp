#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "RenderTestUtil.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/WindowBackend.h"

using namespace engine;

namespace {

// Channels as bytes, so expectations read like the hex colours of our palette.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgba& c) {
    return o << c.r << "," << c.g << "," << c.b << "," << c.a;
}
Rgba At(const Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}
Rgba At(const OffscreenBackend& b, int x, int y) {
    Color c = b.PixelAt(x, y);
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255)),
            int(std::lround(c.a * 255))};
}
bool Near(Rgba a, Rgba b, int tol = 2) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

// A scene drawn offscreen at 1920×1080, saved, and read back from the file.
TEST(OffscreenBackend, SavedFrameHasTheSpritesWhereTheCameraPutsThem) {
    Runtime rt;
    auto& rs = rt.AddSystem<RenderSystem>(CreateOffscreenBackend({1920, 1080}));
    ASSERT_TRUE(rs.backend().drawsPixels());
    auto* cam = rt.CreateObject("camera")->AddComponent<Camera>();
    cam->clearColor = Color::FromHex("#3d2c2e");
    GameObject* leaf = rt.CreateObject("leaf");
    leaf->SetPosition({-4, 0, 0});  // 1 unit square, feet at (-4, 0): screen x 510..610, y 440..540
    leaf->AddComponent<SpriteRenderer>(rtest::Solid("leaf", 100, 100, "#7fb069"));
    GameObject* ghost = rt.CreateObject("ghost");
    ghost->SetPosition({4, 0, 0});
    auto* g = ghost->AddComponent<SpriteRenderer>(rtest::Solid("ghost", 100, 100, "#ffffff"));
    g->color = Color::FromHex("#e85d7580");  // heart tint at half opacity over the clear colour
    rt.Frame(1.0 / 60);
    EXPECT_EQ(rs.backend().drawCallsLastFrame, 2);

    std::string path = rtest::TempPath("frame.png"), err;
    ASSERT_TRUE(rs.backend().SavePng(path, &err)) << err;
    auto shot = Picture::Load(path, &err);
    ASSERT_TRUE(shot) << err;
    const Image* img = shot->Pixels();
    ASSERT_TRUE(img) << shot->lastDecodeError();
    ASSERT_EQ(img->width, 1920);
    ASSERT_EQ(img->height, 1080);
    EXPECT_EQ(At(*img, 560, 490), (Rgba{0x7f, 0xb0, 0x69, 255}));
    EXPECT_EQ(At(*img, 10, 10), (Rgba{0x3d, 0x2c, 0x2e, 255}));
    EXPECT_EQ(At(*img, 505, 490), (Rgba{0x3d, 0x2c, 0x2e, 255}));  // just left of the leaf
    // 0x80 alpha: halfway between the tint and the clear colour.
    Rgba mixed{(0xe8 * 128 + 0x3d * 127) / 255, (0x5d * 128 + 0x2c * 127) / 255,
               (0x75 * 128 + 0x2e * 127) / 255, 255};
    EXPECT_TRUE(Near(At(*img, 1360, 490), mixed)) << At(*img, 1360, 490) << " vs " << mixed;
}

TEST(OffscreenBackend, SvgIsRasterisedForTheOutputHeight) {
    // A two-colour picture: at 2160 px high it must be drawn from a texture twice the art size, so
    // the edge between the halves stays one pixel sharp.
    auto pic = Picture::FromSvg("half",
                                "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
                                "<rect width=\"5\" height=\"10\" fill=\"#000000\"/>"
                                "<rect x=\"5\" width=\"5\" height=\"10\" fill=\"#ffffff\"/></svg>");
    ASSERT_TRUE(pic);
    OffscreenBackend big({3840, 2160});
    ASSERT_TRUE(big.ok()) << big.error();
    big.BeginFrame(Color::Black());
    EXPECT_FLOAT_EQ(big.rasterScale(), 2.0f);
    big.Draw(*pic, {0, 0, 10, 10}, {0, 0, 20, 20}, 0, false, Color::White());
    big.EndFrame();
    EXPECT_EQ(At(big, 9, 5), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(big, 10, 5), (Rgba{255, 255, 255, 255}));
    ASSERT_NE(pic->Pixels(2.0f), nullptr);
    EXPECT_EQ(pic->Pixels(2.0f)->width, 20);

    // Drawing only the right half (src in art pixels) shows only white.
    big.BeginFrame(Color::Black());
    big.Draw(*pic, {5, 0, 5, 10}, {0, 0, 20, 20}, 0, false, Color::White());
    big.EndFrame();
    EXPECT_EQ(At(big, 2, 5), (Rgba{255, 255, 255, 255}));
    // Mirrored, the white half is on the left.
    big.BeginFrame(Color::Black());
    big.Draw(*pic, {0, 0, 10, 10}, {0, 0, 20, 20}, 0, true, Color::White());
    big.EndFrame();
    EXPECT_EQ(At(big, 2, 5), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(big, 17, 5), (Rgba{0, 0, 0, 255}));
    // Mirroring a part mirrors that part, not the other side of the picture.
    big.BeginFrame(Color::FromHex("#ff0000"));
    big.Draw(*pic, {0, 0, 5, 10}, {0, 0, 20, 20}, 0, true, Color::White());
    big.EndFrame();
    EXPECT_EQ(At(big, 2, 5), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(big, 17, 5), (Rgba{0, 0, 0, 255}));
}

TEST(OffscreenBackend, ChangedPixelsAreUploadedAgainAndClipsHold) {
    Image red{2, 2, std::vector<uint8_t>(16, 255)};
    for (int i = 0; i < 4; ++i) red.rgba[i * 4 + 1] = red.rgba[i * 4 + 2] = 0;
    // A label laid out before it has pixels: sized, but nothing to draw yet.
    auto pic = Picture::FromImage("label", Image{2, 2, {}});
    OffscreenBackend off({64, 64});
    ASSERT_TRUE(off.ok());
    off.BeginFrame(Color::Black());
    off.Draw(*pic, {0, 0, 2, 2}, {0, 0, 32, 32}, 0, false, Color::White());
    off.EndFrame();
    EXPECT_EQ(At(off, 16, 16), (Rgba{0, 0, 0, 255}));
    pic->ReplaceImage(red);
    off.BeginFrame(Color::Black());
    off.Draw(*pic, {0, 0, 2, 2}, {0, 0, 32, 32}, 0, false, Color::White());
    off.EndFrame();
    EXPECT_EQ(At(off, 16, 16), (Rgba{255, 0, 0, 255}));
    off.BeginFrame(Color::Black());  // unchanged: the texture is reused
    off.Draw(*pic, {0, 0, 2, 2}, {0, 0, 32, 32}, 0, false, Color::White());
    off.EndFrame();
    EXPECT_EQ(off.texturesCreated(), 1);  // made once the pixels came, then kept

    Image blue{32, 32, std::vector<uint8_t>(32 * 32 * 4, 255)};
    for (int i = 0; i < 32 * 32; ++i) blue.rgba[i * 4] = blue.rgba[i * 4 + 1] = 0;
    pic->ReplaceImage(blue);
    off.BeginFrame(Color::Black());
    off.SetClip(Rect{0, 0, 8, 64});
    off.Draw(*pic, {0, 0, 32, 32}, {0, 0, 32, 32}, 0, false, Color::White());
    off.SetClip(Rect{40, 40, 0, 0});  // an empty clip shows nothing (SDL would read it as none)
    off.FillRect({0, 0, 64, 64}, Color::White());
    off.SetClip(std::nullopt);
    off.EndFrame();
    EXPECT_EQ(off.texturesCreated(), 2);
    EXPECT_EQ(At(off, 4, 16), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(off, 16, 16), (Rgba{0, 0, 0, 255}));  // clipped away
    EXPECT_EQ(off.drawCallsLastFrame, 2);
}

TEST(OffscreenBackend, PicturesMayOutliveTheBackend) {
    auto pic = rtest::Solid("keep", 4, 4);
    {
        OffscreenBackend off({16, 16});
        off.BeginFrame(Color::Black());
        off.Draw(*pic, {0, 0, 4, 4}, {0, 0, 4, 4}, 0, false, Color::White());
        off.EndFrame();
        EXPECT_TRUE(pic->backendTexture);
    }
    // The texture died with the renderer; dropping the picture's slot must not free it again.
    pic->backendTexture.reset();
    OffscreenBackend again({16, 16});
    again.BeginFrame(Color::Black());
    again.Draw(*pic, {0, 0, 4, 4}, {0, 0, 4, 4}, 0, false, Color::White());
    again.EndFrame();
    EXPECT_EQ(At(again, 1, 1), (Rgba{255, 0, 0, 255}));
}

// A layer is composed once and copied many times; the frame's clear, put off while layers are copied,
// still reaches every pixel no layer covered, whatever the frame before left there.
TEST(OffscreenBackend, LayersKeepTheirPixelsAndTheClearFillsAroundThem) {
    OffscreenBackend off({32, 32});
    ASSERT_TRUE(off.ok());
    EXPECT_EQ(CreateHeadlessBackend({32, 32})->CreateLayer({8, 8}), nullptr);  // nothing kept, nothing drawn
    std::unique_ptr<RenderLayer> layer = off.CreateLayer({8, 8});
    ASSERT_NE(layer, nullptr);
    off.BeginFrame(Color::Black());
    off.BeginLayer(*layer, Color::FromHex("#0000ff"));
    off.FillRect({0, 0, 4, 8}, Color::FromHex("#00ff00"));  // into the layer, not the frame
    off.EndLayer();
    off.FillRect({0, 0, 32, 32}, Color::White());  // the frame before: white all over
    off.EndFrame();
    EXPECT_EQ(At(off, 1, 1), (Rgba{255, 255, 255, 255}));

    for (int frame = 0; frame < 2; ++frame) {
        off.BeginFrame(Color::FromHex("#ff0000"));
        off.DrawLayer(*layer, 4, 4);
        off.SetClip(Rect{20, 0, 12, 32});
        off.DrawLayer(*layer, 18, 10);  // only its right part shows: the rest is cleared
        off.SetClip(std::nullopt);
        off.EndFrame();
        EXPECT_EQ(At(off, 5, 5), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(At(off, 10, 10), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(At(off, 1, 1), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(At(off, 13, 5), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(At(off, 19, 12), (Rgba{255, 0, 0, 255}));  // clipped away: cleared
        EXPECT_EQ(At(off, 21, 12), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(At(off, 24, 12), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(At(off, 30, 30), (Rgba{255, 0, 0, 255}));
    }
}

TEST(Backends, HeadlessSavesNothingAndWindowReportsWhyItCannotOpen) {
    auto headless = CreateHeadlessBackend({320, 200});
    EXPECT_FALSE(headless->drawsPixels());
    std::string err;
    EXPECT_FALSE(headless->SavePng(rtest::TempPath("none.png"), &err));
    EXPECT_NE(err.find("headless"), std::string::npos);

    // Under SDL's dummy video driver a window may or may not be had; either way the answer is clear.
    err.clear();
    auto win = CreateWindowBackend(WindowDef{"test", {320, 200}, false}, &err);
    if (!win) {
        EXPECT_FALSE(err.empty());
        return;
    }
    EXPECT_EQ(win->outputSize(), (IntSize{320, 200}));
    win->BeginFrame(Color::FromHex("#9fd3e6"));
    win->FillRect({0, 0, 10, 10}, Color::Black());
    win->EndFrame();
    EXPECT_EQ(win->drawCallsLastFrame, 1);
}

}  // namespace

// A frame that would decode a picture on itself is held while the warmer's threads decode it: the
// backend keeps the frame before until the picture is ready, and no longer than the hold allows.
TEST(OffscreenBackend, AFrameWaitsForItsPicturesOnlyAsLongAsTheHoldAllows) {
    for (double hold : {30.0, 0.0}) {
        SCOPED_TRACE(hold);
        Runtime rt;
        auto& rs = rt.AddSystem<RenderSystem>(CreateOffscreenBackend({640, 360}));
        rs.maxHeldSeconds = hold;
        rt.CreateObject("camera")->AddComponent<Camera>()->clearColor = Color::FromHex("#3d2c2e");
        GameObject* leaf = rt.CreateObject("leaf");
        leaf->AddComponent<SpriteRenderer>(rtest::Solid("leaf", 100, 100, "#7fb069"));
        auto& off = static_cast<OffscreenBackend&>(rs.backend());
        rt.Frame(1.0 / 60);
        EXPECT_EQ(rs.lastFrameHeld(), hold > 0);
        int frames = 1;
        while (rs.lastFrameHeld() && frames < 5000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the warmer's threads decode
            rt.Frame(1.0 / 60);
            ++frames;
        }
        ASSERT_FALSE(rs.lastFrameHeld());
        EXPECT_EQ(At(off, 320, 170), (Rgba{0x7f, 0xb0, 0x69, 255}));
        if (hold == 0) {
            EXPECT_EQ(frames, 1);
        }
    }
}
