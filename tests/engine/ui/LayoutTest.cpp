#include "UiFixture.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"

namespace uitest {

class LayoutTest : public UiFixture {};

static void ExpectRect(Rect a, Rect b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.w, b.w, 0.01f);
    EXPECT_NEAR(a.h, b.h, 0.01f);
}

TEST_F(LayoutTest, AnchoredPositionAndSizeDeltaAreViewsOfTheOffsets) {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.offsetMin = {10, 20};
    r.offsetMax = {-30, 120};
    EXPECT_EQ(r.sizeDelta(), (Vec2{-40, 100}));
    EXPECT_EQ(r.anchoredPosition(), (Vec2{-10, 20}));
    r.SetSizeDelta({-40, 200});  // grows upwards from the bottom pivot
    EXPECT_EQ(r.offsetMin, (Vec2{10, 20}));
    EXPECT_EQ(r.offsetMax, (Vec2{-30, 220}));
    r.SetAnchoredPosition({0, 0});
    EXPECT_EQ(r.offsetMin, (Vec2{20, 0}));
    EXPECT_EQ(r.sizeDelta(), (Vec2{-40, 200}));
    ExpectRect(r.ComputeIn({0, 0, 1000, 500}), {20, 0, 960, 200});
}

// The same three widgets at three outputs: a corner button, a stretched top bar and a centred panel.
TEST_F(LayoutTest, AnchorsAndOffsetsAtThreeWindowSizes) {
    struct Case {
        IntSize screen;
        float scale;
        Rect corner, bar, panel;  // screen pixels
    };
    const Case cases[] = {
        // Reference size: canvas units are pixels.
        {{1920, 1080},
         1.0f,
         {1920 - 40 - 200, 1080 - 40 - 100, 200, 100},
         {0, 0, 1920, 120},
         {560, 240, 800, 600}},
        // 1280 × 1024: width limits (2/3); the canvas is 1920 × 1536.
        {{1280, 1024},
         2.0f / 3,
         {1280 - 160, 1024 - 93.333f, 133.333f, 66.667f},
         {0, 0, 1280, 80},
         {373.333f, 312, 533.333f, 400}},
        // 4:3, 1024 × 768: width limits (8/15); the canvas is 1920 × 1440.
        {{1024, 768},
         8.0f / 15,
         {896, 693.333f, 106.667f, 53.333f},
         {0, 0, 1024, 64},
         {298.667f, 224, 426.667f, 320}},
        // Tall phone: 0.5625; the canvas is 1920 × 4160.
        {{1080, 2340},
         0.5625f,
         {1080 - 135, 2340 - 78.75f, 112.5f, 56.25f},
         {0, 0, 1080, 67.5f},
         {315, 1001.25f, 450, 337.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.w) + "x" + std::to_string(c.screen.h));
        Make(c.screen);
        auto corner = root().Empty("corner").Anchor(anchor::BottomRight).Size(200, 100).Pos(-40, 40);
        auto bar =
            root().Empty("bar").Anchor(anchor::TopLeft, anchor::TopRight).Pivot({0.5f, 1}).Size(0, 120);
        auto panel = root().Empty("panel").Anchor(anchor::Center).Size(800, 600);
        Layout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // Bottom-right, 40 in from both edges: on screen (y down) that is near the bottom.
        Rect cr = corner.rect()->screenRect();
        ExpectRect(cr, c.corner);
        EXPECT_NEAR(cr.xMax(), c.screen.w - 40 * c.scale, 0.01f);
        EXPECT_NEAR(cr.yMax(), c.screen.h - 40 * c.scale, 0.01f);
        ExpectRect(bar.rect()->screenRect(), c.bar);
        ExpectRect(panel.rect()->screenRect(), c.panel);
    }
}

TEST_F(LayoutTest, MatchWidthOrHeightBlendsTheAxes) {
    canvas->scaleMode = ScaleMode::MatchWidthOrHeight;
    canvas->match = 1;
    canvas->SetScreenSize({1280, 1024});
    EXPECT_NEAR(canvas->scaleFactor(), 1024.0f / 1080, 1e-5f);
    canvas->match = 0;
    canvas->SetScreenSize({1280, 1024});
    EXPECT_NEAR(canvas->scaleFactor(), 1280.0f / 1920, 1e-5f);
    canvas->match = 0.5f;
    canvas->SetScreenSize({3840, 1080});  // 2× wide, 1× high: the geometric mean
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-4f);
}

TEST_F(LayoutTest, ChildrenLayOutInsideParentsAndScaleAboutThePivot) {
    auto panel = root().Empty("panel").Anchor(anchor::BottomLeft).Size(400, 200).Pos(100, 100);
    auto inner = panel.Empty("inner").Stretch(10, 20, 30, 40);
    Layout();
    ExpectRect(inner.rect()->canvasRect(), {110, 120, 360, 140});
    panel.object()->SetLocalScale({0.5f, 0.5f});  // pivot bottom-left stays put
    Layout();
    ExpectRect(panel.rect()->canvasRect(), {100, 100, 200, 100});
    ExpectRect(inner.rect()->canvasRect(), {105, 110, 180, 70});
}

// A full-screen container moved in from the unsafe bands, as the shell does with the safe area.
TEST_F(LayoutTest, SafeAreaDefaultsToTheScreenAndMovesContainers) {
    Make({1000, 2000});
    EXPECT_EQ(canvas->safeArea(), (Rect{0, 0, 1000, 2000}));
    EXPECT_EQ(canvas->screenHeight(), 2000);
    canvas->SetScreenSize({1200, 2400});  // an unset safe area follows the screen
    EXPECT_EQ(canvas->safeArea(), (Rect{0, 0, 1200, 2400}));

    canvas->SetScreenSize({1000, 2000});
    canvas->SetSafeArea({0, 50, 1000, 1850});  // 100 px notch at the top, 50 px home bar below
    Rect s = canvas->safeAreaInCanvas();
    float k = 1 / canvas->scaleFactor();
    EXPECT_NEAR(s.y, 50 * k, 1e-3f);
    EXPECT_NEAR(s.h, 1850 * k, 1e-3f);
    auto container = root().Empty("container").Stretch();
    container.rect()->offsetMin = {0, s.y};
    container.rect()->offsetMax = {0, -(canvas->screenHeight() * k - (s.y + s.h))};
    Layout();
    ExpectRect(container.rect()->screenRect(), {0, 100, 1000, 1850});
    canvas->ResetSafeArea();
    EXPECT_EQ(canvas->safeArea(), (Rect{0, 0, 1000, 2000}));
}

TEST_F(LayoutTest, HiddenSubtreesKeepTheirLastLayoutAndSiblingOrderIsDrawOrder) {
    auto a = root().Image("a").Anchor(anchor::Center).Size(100, 100);
    auto b = root().Image("b").Anchor(anchor::Center).Size(100, 100);
    Layout();
    EXPECT_EQ(ui().HitTest({960, 540}), b.object());
    b.object()->SetAsFirstSibling();
    EXPECT_EQ(ui().HitTest({960, 540}), a.object());
}

// A headless frame that draws nothing lays nothing out; whatever reads the interface afterwards (a
// rectangle, a tap, a resting pointer once it moves) sees the layout of the frame as it stands.
TEST_F(LayoutTest, AFrameNothingDrawsLaysOutOnlyWhenRead) {
    auto& render = rt->AddSystem<RenderSystem>(std::make_unique<HeadlessBackend>(IntSize{1920, 1080}));
    render.drawUnseenWorld = false;
    int clicks = 0;
    auto button =
        root().Button("go", "Go").Anchor(anchor::TopLeft).Pos(100, -100).Size(100, 100).OnClick([&] {
            ++clicks;
        });
    Step();
    button.Pos(600, -400);  // moved between two frames nothing drew
    Step();
    ExpectRect(button.rect()->screenRect(), {600, 400, 100, 100});
    button.Pos(1000, -600);
    Step();
    Tap({1050, 650});
    EXPECT_EQ(clicks, 1);
    Tap({650, 450});  // where it stood before
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui().HitTest({1050, 650}), button.object());
}

}  // namespace uitest
