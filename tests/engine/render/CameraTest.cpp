#include <gtest/gtest.h>

#include "RenderTestUtil.h"

using namespace engine;

namespace {

// The camera sits at (3, -2): conversions must be about its position, not the origin.
TEST(Camera, ConversionsAtTwoOutputSizes) {
    struct Case {
        IntSize screen;
        float ppu;
        Rect view;
    } cases[] = {
        {{1920, 1080}, 100.0f, {3 - 9.6f, -2 - 5.4f, 19.2f, 10.8f}},
        // 5:4 sees less sideways at the same height.
        {{1280, 1024}, 1024 / 10.8f, {3 - 6.75f, -2 - 5.4f, 13.5f, 10.8f}},
    };
    rtest::Scene s;
    s.cam->gameObject()->SetPosition({3, -2, -10});
    for (auto& c : cases) {
        SCOPED_TRACE(c.screen.w);
        const Camera& cam = *s.cam;
        EXPECT_FLOAT_EQ(cam.PixelsPerUnit(c.screen), c.ppu);
        Vec2 centre{c.screen.w / 2.0f, c.screen.h / 2.0f};
        Vec2 w = cam.ScreenToWorld(centre, c.screen);
        EXPECT_NEAR(w.x, 3, 1e-4);
        EXPECT_NEAR(w.y, -2, 1e-4);
        // Top-left of the screen is the top-left of the view: y is up in the world, down on screen.
        Vec2 tl = cam.ScreenToWorld({0, 0}, c.screen);
        EXPECT_NEAR(tl.x, c.view.x, 1e-4);
        EXPECT_NEAR(tl.y, c.view.yMax(), 1e-4);
        Rect v = cam.ViewRect(c.screen);
        EXPECT_NEAR(v.x, c.view.x, 1e-4);
        EXPECT_NEAR(v.y, c.view.y, 1e-4);
        EXPECT_NEAR(v.w, c.view.w, 1e-4);
        EXPECT_NEAR(v.h, c.view.h, 1e-4);
        // One unit up in the world is ppu pixels up on screen.
        Vec2 a = cam.WorldToScreen({3, -2}, c.screen), b = cam.WorldToScreen({4, -1}, c.screen);
        EXPECT_NEAR(b.x - a.x, c.ppu, 1e-3);
        EXPECT_NEAR(b.y - a.y, -c.ppu, 1e-3);
        for (Vec2 p : {Vec2{0, 0}, Vec2{17, 3}, Vec2{1919, 1079}, Vec2{640.5f, 1023}}) {
            Vec2 back = cam.WorldToScreen(cam.ScreenToWorld(p, c.screen), c.screen);
            EXPECT_NEAR(back.x, p.x, 1e-2);
            EXPECT_NEAR(back.y, p.y, 1e-2);
        }
    }
}

TEST(Camera, ZoomChangesPixelsPerUnit) {
    rtest::Scene s;
    s.cam->orthographicSize = 2.7f;
    EXPECT_FLOAT_EQ(s.cam->PixelsPerUnit({1920, 1080}), 200.0f);
    Vec2 p = s.cam->WorldToScreen({1, 1}, {1920, 1080});
    EXPECT_NEAR(p.x, 960 + 200, 1e-3);
    EXPECT_NEAR(p.y, 540 - 200, 1e-3);
}

}  // namespace
