/*
 * Checks what the render system draws for a frame, and in which order, chiefly by reading back the
 * draw records of a headless backend. The usual pattern is to build an rtest::Scene, change its
 * objects, call Frame(), and compare Drawn() or the raw records with the expected result. Changes
 * to renderers, cameras and transforms reach the records with the next Frame(); an assertion
 * placed before it would still see the previous frame. Pictures default to 100 × 100 px, which is
 * 1 × 1 unit, and the expected pixel positions are worked out from that scale.
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"

using namespace engine;
using Names = std::vector<std::string>;

namespace {

TEST(RenderSystem, SortsByLayerThenOrderThenLowerOnScreenInFront) {
    rtest::Scene s;
    // Created in an order that matches none of the keys.
    auto* high = s.Sprite("high", {0, 2});
    auto* low = s.Sprite("low", {0, -2});
    auto* mid = s.Sprite("mid", {0, 0});
    auto* front = s.Sprite("frontOrder", {0, 3});
    // At y 3 this is the highest sprite of layer 0, so height alone would draw it first there;
    // order 1 has to outrank height.
    front->orderInLayer = 1;
    auto* back = s.Sprite("backLayer", {0, -4});
    back->sortingLayer = -1;
    // The largest order in the scene, yet layer -1 still puts this sprite first: order counts only
    // between sprites of the same layer.
    back->orderInLayer = 50;
    auto* top = s.Sprite("topLayer", {0, 4});
    top->sortingLayer = 2;
    (void)high, (void)low, (void)mid;
    s.Frame();
    EXPECT_EQ(s.Drawn(), (Names{"backLayer", "high", "mid", "low", "frontOrder", "topLayer"}));
    EXPECT_EQ(s.rs->spritesDrawnLastFrame, 6);
    EXPECT_EQ(s.headless().drawCallsLastFrame, 6);

    // Walking down past another sprite brings it in front.
    high->gameObject()->SetPosition({0, -3, 0});
    // "high" drops from y 2 to -3, below "low" at -2, and so goes from first to last of the three.
    // "frontOrder" at y 3 still follows it because of its order.
    s.Frame();
    EXPECT_EQ(s.Drawn(), (Names{"backLayer", "mid", "low", "high", "frontOrder", "topLayer"}));
}

TEST(RenderSystem, EqualKeysKeepAFixedOrderAcrossToggles) {
    rtest::Scene s;
    auto* a = s.Sprite("a", {0, 0});
    s.Sprite("b", {0, 0});
    s.Sprite("c", {0, 0});
    s.Frame();
    Names first = s.Drawn();
    // If ties were broken by when a renderer was last enabled, this toggle would move "a" behind
    // "c". The test fixes no particular order, only that it stays the same.
    a->SetEnabled(false);
    a->SetEnabled(true);
    s.Frame();
    EXPECT_EQ(s.Drawn(), first);
}

TEST(RenderSystem, HiddenObjectsDisabledRenderersAndEmptySpritesAreNotDrawn) {
    rtest::Scene s;
    s.Sprite("shown", {0, 0});
    s.Sprite("disabled", {0, 0})->SetEnabled(false);
    s.Sprite("hidden", {0, 0})->gameObject()->SetActive(false);
    GameObject* parent = s.rt.CreateObject("parent");
    GameObject* child = s.rt.CreateObject("child", parent);
    child->AddComponent<SpriteRenderer>(rtest::Solid("child"));
    parent->SetActive(false);  // hidden through its parent
    s.rt.CreateObject("nopic")->AddComponent<SpriteRenderer>();
    // A zero x scale leaves the picture without width, so there is nothing to draw although the
    // object is active and its renderer enabled.
    s.Sprite("zeroScale", {0, 0})->gameObject()->SetLocalScale({0, 1});
    s.Frame();
    EXPECT_EQ(s.Drawn(), (Names{"shown"}));

    parent->SetActive(true);
    s.rt.FindRootObject("disabled")->GetComponent<SpriteRenderer>()->SetEnabled(true);
    s.Frame();
    // "shown", the re-enabled "disabled" and "child", which comes back with its parent. "hidden",
    // "nopic" and "zeroScale" stay out.
    EXPECT_EQ(s.Drawn().size(), 3u);

    s.rt.Destroy(parent);
    s.Frame();  // destroyed at the end of this frame
    s.Frame();
    // Destroying the parent takes its child along, which leaves "shown" and "disabled".
    EXPECT_EQ(s.Drawn().size(), 2u);
}

TEST(RenderSystem, OnlyActiveCamerasDrawInDepthOrderWithinTheirLayers) {
    rtest::Scene s;
    s.Sprite("world", {0, 0});
    auto* ui = s.Sprite("overlay", {0, 0});
    ui->sortingLayer = 100;
    // The two layer ranges, up to 99 here and from 100 for the second camera, do not overlap, so
    // neither sprite is drawn twice.
    s.cam->maxLayer = 99;
    s.cam->clearColor = Color::FromHex("#102030");
    GameObject* secondObj = s.rt.CreateObject("camera2");
    auto* second = secondObj->AddComponent<Camera>();
    second->depth = 5;
    second->minLayer = 100;
    second->clearColor = Color::FromHex("#ffffff");
    s.Frame();
    EXPECT_EQ(s.Drawn(), (Names{"world", "overlay"}));
    EXPECT_EQ(s.headless().lastClearColor(), s.cam->clearColor);  // the lowest depth clears
    // With both cameras active the main one is the one of greater depth, not the one that clears.
    EXPECT_EQ(s.rs->mainCamera(), second);

    secondObj->SetActive(false);
    s.Frame();
    // Layer 100 now lies in no active camera's range, so "overlay" disappears rather than falling
    // back to the first camera.
    EXPECT_EQ(s.Drawn(), (Names{"world"}));
    EXPECT_EQ(s.rs->mainCamera(), s.cam);

    s.cam->SetEnabled(false);
    s.Frame();
    EXPECT_TRUE(s.Drawn().empty());
    // With no active camera the main camera is null, so callers have to check for it.
    EXPECT_EQ(s.rs->mainCamera(), nullptr);
}

TEST(RenderSystem, PlacesSpritesByPivotScaleAndMirror) {
    rtest::Scene s;                           // 100 px per unit, origin at the screen centre
    auto pic = rtest::Solid("cat", 100, 50);  // 1 × 0.5 units, pivot bottom centre
    auto* cat = s.Sprite("cat", {2, 1}, pic);
    s.Frame();
    ASSERT_EQ(s.headless().lastFrame().size(), 1u);
    DrawRecord r = s.headless().lastFrame()[0];
    // Screen y runs down, so one unit up is 100 px less. The feet land at (1160, 440), and the
    // rectangle starts half a width left of them and a full height above, at (1110, 390).
    EXPECT_EQ(r.dst, (Rect{960 + 200 - 50, 540 - 100 - 50, 100, 50}));  // feet at (2, 1)
    EXPECT_FALSE(r.flipX);
    // Bounds are in world units with y up, so the rectangle starts at the feet: x = 2 - 0.5, y =
    // 1.
    EXPECT_EQ(cat->bounds(), (Rect{1.5f, 1, 1, 0.5f}));

    // A parent's negative scale mirrors; a flip on top of it cancels it.
    GameObject* parent = s.rt.CreateObject("parent");
    parent->SetLocalScale({-2, 1});
    cat->gameObject()->SetParent(parent, false);
    cat->gameObject()->SetLocalPosition({0, 0, 0});
    s.Frame();
    r = s.headless().lastFrame()[0];
    EXPECT_TRUE(r.flipX);
    // The size of the scale still counts: 1 unit × 2 × 100 px is 200 px wide, centred on the pivot
    // at x 960. The sign shows up in flipX, not as a negative width.
    EXPECT_EQ(r.dst, (Rect{960 - 100, 540 - 50, 200, 50}));
    cat->flipX = true;
    s.Frame();
    EXPECT_FALSE(s.headless().lastFrame()[0].flipX);

    // Upside down: drawn half a turn round and mirrored, hanging below the pivot.
    cat->flipX = false;
    parent->SetLocalScale({1, -1});
    s.Frame();
    r = s.headless().lastFrame()[0];
    // A half turn reverses both axes and the mirror reverses x once more, which leaves just y
    // reversed.
    EXPECT_TRUE(r.flipX);
    EXPECT_FLOAT_EQ(r.degrees, 180);
    EXPECT_EQ(r.dst, (Rect{960 - 50, 540, 100, 50}));
    // The width and height stay positive under a negative scale: y runs from -0.5 up to the pivot
    // at 0.
    EXPECT_EQ(cat->bounds(), (Rect{-0.5f, -0.5f, 1, 0.5f}));
}

TEST(RenderSystem, RotationTurnsAboutThePivot) {
    rtest::Scene s;
    auto* pole = s.Sprite("pole", {0, 0}, rtest::Solid("pole", 20, 200));  // 0.2 × 2 units
    pole->gameObject()->SetLocalRotation(90);  // counter-clockwise: now lies to the left
    s.Frame();
    DrawRecord r = s.headless().lastFrame()[0];
    EXPECT_FLOAT_EQ(r.degrees, -90);  // screen angles run clockwise
    // Upright, the picture's centre is 1 unit above the pivot. The quarter turn carries it to 1
    // unit left, which is 100 px, while the pivot stays at the screen centre.
    EXPECT_NEAR(r.dst.center().x, 960 - 100, 1e-3);
    EXPECT_NEAR(r.dst.center().y, 540, 1e-3);
    Rect b = pole->bounds();
    EXPECT_NEAR(b.x, -2, 1e-5);
    EXPECT_NEAR(b.w, 2, 1e-5);
    EXPECT_NEAR(b.h, 0.2, 1e-5);
}

TEST(RenderSystem, CullsWhatTheCameraCannotSee) {
    rtest::Scene s;  // view: x in [-9.6, 9.6], y in [-5.4, 5.4]
    s.Sprite("inside", {0, 0});
    s.Sprite("farRight", {20, 0});
    s.Sprite("below", {0, -7});     // 1 unit tall, pivot at its feet: all below the view
    s.Sprite("edge", {10.05f, 0});  // half a unit wide each side: pokes in
    s.Frame();
    EXPECT_EQ(s.Drawn(), (Names{"inside", "edge"}));
    // "farRight" starts at x 19.5 and "below" ends at y -6, both outside. "edge" starts at 9.55,
    // just inside 9.6.
    EXPECT_EQ(s.rs->culledLastFrame, 2);
    s.cam->gameObject()->SetPosition({20, 0, 0});
    s.Frame();
    // The view now spans x 10.4 to 29.6. "edge" reaches 10.55 and so still shows on the left side,
    // while "inside" is culled.
    EXPECT_EQ(s.Drawn(), (Names{"farRight", "edge"}));
}

// A world drawable whose sort keys and visibility a test sets directly. It draws a one-unit square
// through FillRect, so Drawn() lists it as "<fill>".
struct Marker : WorldDrawable {
    std::string name;
    int layer = 0, order = 0;
    float y = 0;
    bool show = true;
    int sortingLayer() const override { return layer; }
    int orderInLayer() const override { return order; }
    float sortY() const override { return y; }
    bool visible() const override { return show; }
    void DrawWorld(RenderBackend& b, const std::function<Vec2(Vec2)>& toScreen, float ppu) override {
        Vec2 p = toScreen({0, y});
        b.FillRect({p.x, p.y, ppu, ppu}, Color::Black());
        drawnAt = p;
    }
    Vec2 drawnAt;
};

// Fills all look alike in Drawn(), so each overlay also writes its name to a log shared with the
// test. The log is borrowed and must outlive the overlay.
struct Overlay : ScreenLayer {
    int orderValue;
    std::string name;
    std::vector<std::string>* log;
    Overlay(int o, std::string n, std::vector<std::string>* l) : orderValue(o), name(std::move(n)), log(l) {}
    int screenOrder() const override { return orderValue; }
    void DrawScreen(RenderBackend& b) override {
        log->push_back(name);
        b.FillRect({0, 0, 10, 10}, Color::White());
    }
};

TEST(RenderSystem, DrawablesSortWithSpritesAndScreenLayersComeLast) {
    rtest::Scene s;
    s.Sprite("upper", {0, 1});
    s.Sprite("lower", {0, -1});
    Marker m;
    m.y = 0;
    Marker hidden;
    hidden.show = false;
    s.rs->Add(&m);
    s.rs->Add(&hidden);
    std::vector<std::string> log;
    // Added in the reverse of their screen order, so the log shows whether the system sorts them.
    Overlay fade(10, "fade", &log), canvas(0, "canvas", &log);
    s.rs->Add(&fade);
    s.rs->Add(&canvas);
    s.Frame();
    // The first fill is the marker at y 0, between the sprites at 1 and -1; the last two are the
    // overlays.
    EXPECT_EQ(s.Drawn(), (Names{"upper", "<fill>", "lower", "<fill>", "<fill>"}));
    EXPECT_EQ(log, (std::vector<std::string>{"canvas", "fade"}));
    EXPECT_EQ(m.drawnAt, (Vec2{960, 540}));

    s.rs->Remove(&m);
    s.rs->Remove(&fade);
    s.Frame();
    EXPECT_EQ(s.Drawn(), (Names{"upper", "lower", "<fill>"}));
    // These objects live on the stack and go before the scene does, so they are taken out of the
    // system first.
    s.rs->Remove(&canvas);
    s.rs->Remove(&hidden);
}

TEST(RenderSystem, RenderIntoDrawsTheSameFrameElsewhere) {
    rtest::Scene s;
    s.Sprite("a", {0, 0});
    s.Frame();
    HeadlessBackend other({1280, 1024});
    s.rs->RenderInto(other);
    ASSERT_EQ(other.lastFrame().size(), 1u);
    // Same scene, the other output's scale: 1024 / 10.8 px per unit.
    EXPECT_NEAR(other.lastFrame()[0].dst.h, 1024 / 10.8f, 1e-3);
    EXPECT_EQ(s.headless().framesDrawn(), 1);  // the system's own backend was left alone

    auto old = s.rs->ReplaceBackend(CreateHeadlessBackend({640, 360}));
    s.Frame();
    EXPECT_EQ(s.rs->screenSize(), (IntSize{640, 360}));
    // The same 10.8 units of view height now fill 360 px, so one unit is 360 / 10.8, or 33.3 px.
    EXPECT_EQ(s.headless().lastFrame()[0].dst.h, 100.0f / 3);
}

TEST(RenderSystem, AnUnseenWorldIsSkippedOnlyWhereNoPixelsAreDrawn) {
    rtest::Scene s;
    s.Sprite("a", {0, 0});
    s.Sprite("far", {100, 0});
    std::vector<std::string> log;
    Overlay canvas(0, "canvas", &log);
    s.rs->Add(&canvas);
    s.Frame();
    s.rs->drawUnseenWorld = false;
    s.Frame();
    // The screen layers still draw; the counts stay those of the last world pass drawn.
    EXPECT_EQ(s.Drawn(), (Names{"<fill>"}));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(s.rs->spritesDrawnLastFrame, 1);
    EXPECT_EQ(s.rs->culledLastFrame, 1);

    // A screenshot of the same frame has the world.
    HeadlessBackend shot({1920, 1080});
    s.rs->RenderInto(shot);
    // The sprite in view and the canvas fill; "far" is culled here too.
    EXPECT_EQ(shot.lastFrame().size(), 2u);

    // A backend with pixels draws the world whatever the setting.
    s.rs->ReplaceBackend(CreateOffscreenBackend({64, 36}));
    // The count already stands at 1 from the first frame. Clearing it makes the 1 below prove that
    // this frame drew the world.
    s.rs->spritesDrawnLastFrame = 0;
    s.Frame();
    EXPECT_EQ(s.rs->spritesDrawnLastFrame, 1);
    // Read through the base class: Scene::headless() casts to HeadlessBackend without a check, and
    // the backend has just been replaced by another kind.
    EXPECT_EQ(s.rs->backend().drawCallsLastFrame, 2);
    s.rs->Remove(&canvas);
}

TEST(RenderSystem, RemovingTheSystemFirstIsSafe) {
    rtest::Scene s;
    auto* sprite = s.Sprite("a", {0, 0});
    // s.rs must not be used after this, nor Drawn(), which goes through it. The test passes by
    // getting through the toggles, the frame and the scene's teardown.
    s.rt.RemoveSystem<RenderSystem>();
    sprite->SetEnabled(false);  // finds no system and leaves nothing behind
    sprite->SetEnabled(true);
    s.Frame();
}

}  // namespace
