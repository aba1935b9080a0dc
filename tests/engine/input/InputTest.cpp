/*
 * Feeds raw pointer, key, stick and button events into Input and checks what each frame then
 * reports. Events wait until BeginFrame, which makes them visible; a press and a release of the
 * same pointer or key that arrive together are spread over successive frames so neither is lost.
 * Pressed and released are edges that last one frame, while held and the stick value persist until
 * something changes them. Pointer tests mostly advance through a small helper that returns the
 * three flags together.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// The pointer flags of one frame. Held is already true in the frame of the press and already false
// in the frame of the release.
struct Frame {
    bool pressed, held, released;
};

// Each call uses up a frame, so the flags must be kept in a variable if more than one is to be
// checked.
Frame Step(Input& in) {
    in.BeginFrame();
    return {in.pointerPressed(), in.pointerHeld(), in.pointerReleased()};
}

}  // namespace

TEST(Input, TapIsPressedNextFrameAndReleasedTheOneAfter) {
    Input in;
    in.FeedTap({300, 200});
    Frame f1 = Step(in);
    EXPECT_TRUE(f1.pressed);
    EXPECT_TRUE(f1.held);
    EXPECT_FALSE(f1.released);
    EXPECT_EQ(in.pointerPosition(), Vec2(300, 200));
    Frame f2 = Step(in);
    EXPECT_FALSE(f2.pressed);
    EXPECT_FALSE(f2.held);
    EXPECT_TRUE(f2.released);
    Frame f3 = Step(in);
    EXPECT_FALSE(f3.pressed || f3.held || f3.released);
}

TEST(Input, DownAndUpBetweenTwoFramesStillShowsThePressFirst) {
    Input in;
    in.FeedPointerDown({10, 10});
    in.FeedPointerUp({12, 10});
    Frame f1 = Step(in);
    EXPECT_TRUE(f1.pressed);
    // The release is held back a frame; showing both at once would leave no frame in which the
    // pointer is held.
    EXPECT_FALSE(f1.released);
    Frame f2 = Step(in);
    EXPECT_TRUE(f2.released);
    EXPECT_FALSE(f2.pressed);
}

TEST(Input, HeldPointerIsPressedOnlyOnce) {
    Input in;
    in.FeedPointerDown({1, 1});
    EXPECT_TRUE(Step(in).pressed);
    in.FeedPointerMove({5, 6});
    Frame f = Step(in);
    EXPECT_FALSE(f.pressed);
    EXPECT_TRUE(f.held);
    EXPECT_EQ(in.pointerPosition(), Vec2(5, 6));
    in.FeedPointerUp({5, 6});
    EXPECT_TRUE(Step(in).released);
}

TEST(Input, EveryChangeBetweenTwoFramesIsSeenInOrder) {
    // A quick second tap: the first finger lifts and the next lands before the frame comes.
    Input in;
    in.FeedPointerDown({10, 10});
    // Uses up the first press, so the next frame starts with its release.
    Step(in);
    in.FeedPointerUp({10, 10});
    in.FeedPointerDown({40, 40});
    in.FeedPointerUp({41, 40});
    in.FeedPointerMove({60, 50});
    struct Want {
        bool pressed, held, released;
        Vec2 at;
    };
    // Positions wait in line with the presses: the second frame still reports (40, 40) although
    // the move to (60, 50) was fed before it. That move shares a frame with the last release, as
    // it is no press or release itself.
    const Want frames[] = {
        {false, false, true, {10, 10}},  // the first tap ends
        {true, true, false, {40, 40}},   // the second begins where it landed
        {false, false, true, {60, 50}},  // and ends; the pointer is where it moved last
        {false, false, false, {60, 50}},
    };
    for (const Want& w : frames) {
        Frame f = Step(in);
        EXPECT_EQ(f.pressed, w.pressed);
        EXPECT_EQ(f.held, w.held);
        EXPECT_EQ(f.released, w.released);
        EXPECT_EQ(in.pointerPosition(), w.at);
    }

    // Keys the same way: E released and struck again within one frame is a second press.
    in.FeedKey(Key::E, true);
    in.BeginFrame();
    EXPECT_TRUE(in.interactPressed());
    in.FeedKey(Key::E, false);
    in.FeedKey(Key::E, true);
    in.BeginFrame();
    // This frame shows only the release; the second press waits for the next one.
    EXPECT_FALSE(in.keyHeld(Key::E));
    in.BeginFrame();
    EXPECT_TRUE(in.keyPressed(Key::E));
    EXPECT_TRUE(in.interactPressed());
}

TEST(Input, StrayReleaseWithoutPressIsIgnored) {
    Input in;
    // With no press before it there is nothing to release, so no edge may appear.
    in.FeedPointerUp({1, 1});
    EXPECT_FALSE(Step(in).released);
}

TEST(Input, BackKeyLastsOneFrame) {
    Input in;
    in.FeedBack();
    in.BeginFrame();
    EXPECT_TRUE(in.backReleased());
    in.BeginFrame();
    EXPECT_FALSE(in.backReleased());
}

TEST(Input, KeyboardAxes) {
    struct Case {
        std::vector<Key> keys;
        Vec2 expected;
    };
    // Both components of a diagonal, about 0.707, which keep its length at 1 so that it is no
    // faster than a straight direction.
    const float d = 1.0f / std::sqrt(2.0f);
    const std::vector<Case> cases = {
        {{}, {0, 0}},
        {{Key::Right}, {1, 0}},
        {{Key::A}, {-1, 0}},
        {{Key::W}, {0, 1}},
        {{Key::Down}, {0, -1}},
        {{Key::Up, Key::Right}, {d, d}},
        {{Key::S, Key::A}, {-d, -d}},
        {{Key::Left, Key::Right}, {0, 0}},
        {{Key::Left, Key::A}, {-1, 0}},  // the same direction twice is not faster
    };
    for (const Case& c : cases) {
        // A fresh Input per case, since keys stay held until they are fed as released.
        Input in;
        for (Key k : c.keys) in.FeedKey(k, true);
        in.BeginFrame();
        Vec2 a = in.axes();
        EXPECT_NEAR(a.x, c.expected.x, 1e-5f) << c.keys.size() << " keys";
        EXPECT_NEAR(a.y, c.expected.y, 1e-5f) << c.keys.size() << " keys";
    }
}

TEST(Input, KeysOverrideStickAndStickHoldsUntilChanged) {
    Input in;
    in.FeedStick({0.5f, -0.25f});
    in.BeginFrame();
    // Nothing is fed for this second frame, so the stick must keep its last value.
    in.BeginFrame();
    EXPECT_EQ(in.axes(), Vec2(0.5f, -0.25f));
    in.FeedKey(Key::Left, true);
    in.BeginFrame();
    // The key replaces the stick completely: its y of -0.25 is gone too, not added.
    EXPECT_EQ(in.axes(), Vec2(-1, 0));
    in.FeedKey(Key::Left, false);
    in.BeginFrame();
    // The stick was not fed again; its value was kept underneath while the key had priority.
    EXPECT_EQ(in.axes(), Vec2(0.5f, -0.25f));
    in.FeedStick({3, 4});  // beyond the rim: clamped to the unit circle
    in.BeginFrame();
    // (3, 4) has length 5 and must come back with length 1.
    EXPECT_NEAR(in.axes().Length(), 1.0f, 1e-5f);
}

TEST(Input, InteractFromKeysAndButtonIsAPressNotAHold) {
    for (Key k : {Key::E, Key::Space, Key::Enter}) {
        // A new object for each key, so that one still held from the previous pass cannot affect
        // the next.
        Input in;
        in.FeedKey(k, true);
        in.BeginFrame();
        EXPECT_TRUE(in.interactPressed());
        EXPECT_TRUE(in.keyPressed(k));
        in.BeginFrame();  // still held
        EXPECT_FALSE(in.interactPressed());
        EXPECT_TRUE(in.keyHeld(k));
    }
    Input in;
    in.FeedKey(Key::W, true);
    in.BeginFrame();
    // A movement key does not count as interacting.
    EXPECT_FALSE(in.interactPressed());
    in.FeedInteractButton();
    in.BeginFrame();
    EXPECT_TRUE(in.interactPressed());
}

TEST(Input, KeyStrokeIsHeldForOneFrame) {
    Input in;
    // One call feeds both the press and the release, and the release shows up a frame later, as
    // with a tap.
    in.FeedKeyStroke(Key::D);
    in.BeginFrame();
    EXPECT_TRUE(in.keyPressed(Key::D));
    // Even so short a stroke moves the axes for its one frame.
    EXPECT_EQ(in.axes(), Vec2(1, 0));
    in.BeginFrame();
    EXPECT_FALSE(in.keyHeld(Key::D));
    EXPECT_EQ(in.axes(), Vec2(0, 0));
}

TEST(Input, PointerOverWidgetAsksTheHookAtThePointer) {
    Input in;
    // With no hook set the answer is no.
    EXPECT_FALSE(in.IsPointerOverWidget());
    // Stands in for the user interface with a widget covering x below 100: the pointer at 50 is
    // over it and at 150 is not.
    in.pointerOverWidgetHook = [](Vec2 p) { return p.x < 100; };
    in.FeedPointerMove({50, 0});
    in.BeginFrame();
    EXPECT_TRUE(in.IsPointerOverWidget());
    in.FeedPointerMove({150, 0});
    in.BeginFrame();
    EXPECT_FALSE(in.IsPointerOverWidget());
}
