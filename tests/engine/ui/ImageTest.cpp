#include <memory>
#include <vector>

#include "UiFixture.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"

namespace uitest {

class ImageTest : public UiFixture {
  protected:
    // A 100 × 50 picture shown 200 × 100 at the canvas's top-left corner, 100 in from both edges.
    UiBuilder Picture(const char* name) {
        auto pic = engine::Picture::FromImage(
            "bar", engine::Image{100, 50, std::vector<uint8_t>(100 * 50 * 4, 255)});
        return root().Image(name, pic).Anchor(anchor::TopLeft).Size(200, 100).Pos(100, -100);
    }
    std::vector<DrawRecord> Draw() {
        Layout();
        HeadlessBackend b(canvas->screenSize());
        b.BeginFrame(Color::Black());
        canvas->DrawScreen(b);
        b.EndFrame();
        return b.lastFrame();
    }
};

static void ExpectRect(Rect a, Rect b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.w, b.w, 0.01f);
    EXPECT_NEAR(a.h, b.h, 0.01f);
}

// Screen y grows downwards: a vertical fill from the bottom keeps the lower rows of the art.
TEST_F(ImageTest, FillsCutThePictureAndTheRectangleAlike) {
    struct Case {
        FillMethod method;
        float amount;
        bool fromEnd;
        Rect src, dst;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0.6f, false, {0, 0, 60, 50}, {100, 100, 120, 100}},
        {FillMethod::Horizontal, 0.6f, true, {40, 0, 60, 50}, {180, 100, 120, 100}},
        {FillMethod::Vertical, 0.3f, false, {0, 35, 100, 15}, {100, 170, 200, 30}},
        {FillMethod::Vertical, 0.3f, true, {0, 0, 100, 15}, {100, 100, 200, 30}},
        {FillMethod::Horizontal, 1.5f, false, {0, 0, 100, 50}, {100, 100, 200, 100}},  // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.method)) + " " + std::to_string(c.amount) +
                     (c.fromEnd ? " from end" : ""));
        Make({1920, 1080});
        auto* img = Picture("lifeGauge").Get<ui::Image>();
        img->type = ImageType::Filled;
        img->fillMethod = c.method;
        img->fillAmount = c.amount;
        img->fillFromEnd = c.fromEnd;
        auto frame = Draw();
        ASSERT_EQ(frame.size(), 1u);
        ExpectRect(frame[0].src, c.src);
        ExpectRect(frame[0].dst, c.dst);
    }
    Make({1920, 1080});
    auto* empty = Picture("emptyGauge").Get<ui::Image>();
    empty->type = ImageType::Filled;
    empty->fillAmount = 0;
    EXPECT_TRUE(Draw().empty());
}

// Corners stay at their art size times the canvas scale, and shrink together (keeping round corners
// round) when the rectangle is smaller than two corners.
TEST_F(ImageTest, NineSliceKeepsCornersAndShrinksThemTogether) {
    Make({1280, 720});  // scale 2/3
    auto b = Picture("panel");
    auto* img = b.Get<ui::Image>();
    img->type = ImageType::Sliced;
    img->border = {30, 15, 30, 15};
    auto frame = Draw();
    ASSERT_EQ(frame.size(), 9u);
    const float k = 2.0f / 3;
    ExpectRect(frame[0].src, {0, 0, 30, 15});
    ExpectRect(frame[0].dst, {100 * k, 100 * k, 30 * k, 15 * k});
    ExpectRect(frame[8].dst, {(300 - 30) * k, (200 - 15) * k, 30 * k, 15 * k});
    ExpectRect(frame[4].src, {30, 15, 40, 20});  // the middle stretches
    ExpectRect(frame[4].dst, {130 * k, 115 * k, 140 * k, 70 * k});

    b.Size(40, 100);  // narrower than two corners: both axes shrink by 40 / 60
    frame = Draw();
    ASSERT_FALSE(frame.empty());
    EXPECT_NEAR(frame[0].dst.w, 20 * k, 0.01f);
    EXPECT_NEAR(frame[0].dst.h, 10 * k, 0.01f);
}

// A headless game that asks for no unseen drawing gets no interface draws either, yet the canvas
// still follows a new output size, so the pointer finds widgets where a screenshot would show them.
TEST_F(ImageTest, UnseenInterfaceIsLaidOutButNotDrawn) {
    auto& render = rt->AddSystem<RenderSystem>(std::make_unique<HeadlessBackend>(IntSize{1920, 1080}));
    UiBuilder pic = Picture("pic");
    EXPECT_EQ(Draw().size(), 1u);  // drawn by default
    render.drawUnseenWorld = false;
    EXPECT_TRUE(Draw().empty());

    HeadlessBackend half({960, 540});
    half.BeginFrame(Color::Black());
    canvas->DrawScreen(half);
    EXPECT_TRUE(half.lastFrame().empty());
    ExpectRect(pic.rect()->screenRect(), {50, 50, 100, 50});
    EXPECT_EQ(canvas->HitTest({60, 60}), pic.object());

    OffscreenBackend pixels({960, 540});  // a screenshot still gets everything
    pixels.BeginFrame(Color::Black());
    canvas->DrawScreen(pixels);
    pixels.EndFrame();
    EXPECT_GT(pixels.PixelAt(60, 60).r, 0.9f);
}

}  // namespace uitest
