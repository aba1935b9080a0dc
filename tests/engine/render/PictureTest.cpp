/*
 * Checks how a Picture learns its size, when it decodes its pixels and how it reports failure.
 * Loading reads just enough to know the size; the pixels are made when Pixels() is first asked for
 * them, so a file can load well and still fail later. SVG text is given inline, while PNG files
 * are either built by hand, to control which bytes are there, or saved by the offscreen backend.
 * Files go to temporary paths, and error texts are searched for the path and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestUtil.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Picture.h"

using namespace engine;

namespace {

// Binary mode keeps line-end bytes as they are, which the PNG signature depends on. The temporary
// stream closes at the end of the statement, so the file is complete before a test loads it.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Signature, then an IHDR chunk of the given size; nothing after it (only the header is read).
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // The explicit length is needed because the text holds zero bytes, at which a plain C string
    // would end. The four bytes are the chunk's data length, 13.
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the high byte first: 640 is written as 00 00 02 80.
    for (uint32_t v : {w, h})
        for (int sh = 24; sh >= 0; sh -= 8) s += char((v >> sh) & 0xff);
    // 8 bits a channel and colour type 6 (RGBA), then zeros for compression, filter and interlace.
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

// Sizes end up as whole pixels: 45.4 becomes 45, an inch is 96 px, and a missing height follows
// the viewBox, 300 × 100 / 200 = 150. The last case has traps: an svg tag inside a comment,
// stroke-width ahead of the real width, and single quotes.
TEST(Picture, SvgSizeFromTheRootTag) {
    struct Case {
        const char* what;
        std::string svg;
        int w, h;
    } cases[] = {
        {"px", R"(<svg width="200px" height="100px" viewBox="0 0 20 10"></svg>)", 200, 100},
        {"unitless", R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="45.4"/>)", 90, 45},
        {"viewBox only", R"(<svg viewBox="0 0 128,64"><rect/></svg>)", 128, 64},
        {"width + viewBox aspect", R"(<svg width="300" viewBox="0 0 200 100"/>)", 300, 150},
        {"percent falls back to viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 64 32"/>)", 64, 32},
        {"inches", R"(<svg width="1in" height="0.5in"/>)", 96, 48},
        {"prologue, comment, doctype",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<!DOCTYPE svg>\n"
         "<svg stroke-width=\"9\" height='70' width='140'>",
         140, 70},
    };
    for (auto& c : cases) {
        std::string err;
        auto p = Picture::FromSvg("x", c.svg, &err);
        ASSERT_TRUE(p) << c.what << ": " << err;
        EXPECT_EQ(p->width(), c.w) << c.what;
        EXPECT_EQ(p->height(), c.h) << c.what;
    }
}

TEST(Picture, PngSizeFromTheHeaderAlone) {
    std::string path = rtest::TempPath("header_only.png");
    WriteFile(path, PngHeader(640, 360));
    std::string err;
    auto p = Picture::Load(path, &err);
    ASSERT_TRUE(p) << err;
    EXPECT_EQ(p->name(), "render_test_header_only");
    EXPECT_EQ(p->width(), 640);
    EXPECT_EQ(p->height(), 360);
    EXPECT_FALSE(p->isSvg());
    // The pixels are not there, and that only shows when they are asked for.
    EXPECT_EQ(p->Pixels(), nullptr);
    // The failed decode leaves its message on the picture, and the message names the file, since
    // by now the caller may hold nothing but the picture.
    EXPECT_NE(p->lastDecodeError().find(path), std::string::npos);
}

TEST(Picture, LoadErrorsNameTheFileAndTheFault) {
    std::string dir = rtest::TempPath("dir");
    std::filesystem::create_directories(dir);
    std::string garbage = rtest::TempPath("garbage.svg"), cut = rtest::TempPath("cut.png"),
                noSize = rtest::TempPath("nosize.svg"), empty = rtest::TempPath("empty.png");
    WriteFile(garbage, "this is not a picture at all\n");
    // 14 bytes hold the 8 byte signature, the chunk length and two letters of its type. The file
    // is therefore known as a PNG, but its size is out of reach, which gives a different error
    // from garbage.
    WriteFile(cut, PngHeader(4, 4).substr(0, 14));
    // Neither width, height nor viewBox, so there is nothing to work a size out from.
    WriteFile(noSize, "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>");
    WriteFile(empty, "");
    struct Case {
        std::string path;
        const char* expect;
    } cases[] = {
        {rtest::TempPath("missing.svg"), "no such file"},
        {dir, "directory"},
        {garbage, "not a PNG or SVG"},
        {empty, "not a PNG or SVG"},
        {cut, "cut short"},
        {noSize, "no usable width/height"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_EQ(Picture::Load(c.path, &err), nullptr) << c.path;
        EXPECT_NE(err.find(c.path), std::string::npos) << err;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
    }
    EXPECT_EQ(Picture::Load(garbage), nullptr);  // no error sink is fine too
}

TEST(Picture, SvgIsRasterisedPerScaleAndKept) {
    auto p = rtest::Solid("red", 40, 20, "#ff0000");
    ASSERT_TRUE(p);
    const Image* one = p->Pixels(1.0f);
    ASSERT_TRUE(one) << p->lastDecodeError();
    EXPECT_EQ(one->width, 40);
    EXPECT_EQ(one->height, 20);
    // The middle pixel, at column 20 of row 10: (10 × 40 + 20) × 4 = byte 1680.
    const uint8_t* px = &one->rgba[(10 * 40 + 20) * 4];
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[3], 255);
    const Image* two = p->Pixels(2.0f);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->width, 80);
    EXPECT_EQ(two->height, 40);
    // Compares pointers, not contents: rasterising at scale 2 must neither replace nor move the
    // image made for scale 1, because callers may still hold it.
    EXPECT_EQ(p->Pixels(1.0f), one);  // decoded once
}

TEST(Picture, PngRoundTripThroughTheOffscreenBackend) {
    OffscreenBackend off({8, 6});
    ASSERT_TRUE(off.ok()) << off.error();
    off.BeginFrame(Color::FromHex("#336699"));
    off.EndFrame();
    std::string path = rtest::TempPath("tiny.png"), err;
    ASSERT_TRUE(off.SavePng(path, &err)) << err;
    auto p = Picture::Load(path, &err);
    ASSERT_TRUE(p) << err;
    EXPECT_EQ(p->width(), 8);
    EXPECT_EQ(p->height(), 6);
    // Asked for three times the size, the picture still comes back 8 pixels wide.
    const Image* img = p->Pixels(3.0f);  // PNG ignores the scale
    ASSERT_TRUE(img) << p->lastDecodeError();
    EXPECT_EQ(img->width, 8);
    EXPECT_EQ(img->rgba[0], 0x33);
    EXPECT_EQ(img->rgba[1], 0x66);
    EXPECT_EQ(img->rgba[2], 0x99);
    EXPECT_EQ(img->rgba[3], 0xff);

    // A frame is saved as the screen would show it: no see-through pixels, whatever the clear.
    off.BeginFrame(Color::Clear());
    // Fills the left 4 of 8 columns, so row 0 has a drawn pixel at x 0 and an untouched one at x
    // 7.
    off.FillRect({0, 0, 4, 6}, Color::FromHex("#336699"));
    off.EndFrame();
    std::string clearPath = rtest::TempPath("tiny_clear.png");
    ASSERT_TRUE(off.SavePng(clearPath, &err)) << err;
    auto q = Picture::Load(clearPath, &err);
    ASSERT_TRUE(q) << err;
    const Image* shown = q->Pixels(1.0f);
    ASSERT_TRUE(shown) << q->lastDecodeError();
    EXPECT_EQ(shown->rgba[2], 0x99);                  // (0, 0): filled
    EXPECT_EQ(shown->rgba[size_t(7) * 4 + 2], 0x00);  // (7, 0): the clear colour's black
    EXPECT_EQ(shown->rgba[size_t(7) * 4 + 3], 0xff);
}

// The picture object stays the same while its content changes, so the version has to grow for a
// change to be noticed. The size follows the new image, from 2 × 1 to 1 × 1.
TEST(Picture, ReplaceImageBumpsVersionAndSize) {
    Image a{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    auto p = Picture::FromImage("text", a);
    uint64_t v = p->version();
    EXPECT_EQ(p->Pixels()->rgba, a.rgba);
    p->ReplaceImage(Image{1, 1, {9, 9, 9, 9}});
    EXPECT_GT(p->version(), v);
    EXPECT_EQ(p->width(), 1);
    EXPECT_EQ(p->Pixels()->rgba[0], 9);
}

}  // namespace
