/*
 * Plays the fade window frame by frame and checks the order of its events: the cover darkens, the
 * callback runs, the cover clears and the window hides itself. Each test sets its durations and
 * calls Show before Init, because Init already takes the first step of the fade. The back key is
 * disabled while the fade is up and comes back when it is hidden, whether the fade ended or was
 * cut short.
 */
#include <vector>

#include "ShellFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shelltest {

// Runs one fade frame by frame and keeps the cover's opacity after each frame.
class FadeTest : public ShellFixture {
  protected:
    FadeInFadeOutUI* fade() { return shell->fadeInFadeOutUI; }
    // Steps until the fade hides itself. The limit bounds the loop, 1000 frames being under 17
    // seconds of game time, so a fade that never ends cannot hang the test.
    std::vector<float> RunToEnd(int limit = 1000) {
        std::vector<float> opacity;
        while (fade()->IsShown() && limit-- > 0) {
            Step();
            opacity.push_back(fade()->CoverOpacity());
        }
        return opacity;
    }
};

TEST_F(FadeTest, TheCallbackRunsOnceWhenTheCoverIsOpaqueAndBeforeItClears) {
    fade()->fadeOutTime = 0.1f;
    fade()->fadeInTime = 0.1f;
    int calls = 0;
    float opacityAtCall = -1;
    // The callback runs inside Step, before that frame's opacity is pushed, so the vector's size
    // at that moment is the index the frame is about to get.
    size_t frameOfCall = 0;
    std::vector<float> opacity;
    fade()->Show();
    fade()->Init([&] {
        ++calls;
        opacityAtCall = fade()->CoverOpacity();
        frameOfCall = opacity.size();
    });
    EXPECT_FALSE(fade()->titleText->gameObject()->activeSelf());
    while (fade()->IsShown() && opacity.size() < 100) {
        Step();
        opacity.push_back(fade()->CoverOpacity());
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(opacityAtCall, 1);
    // opacity[i] is the cover after frame i; the callback ran in frame frameOfCall.
    ASSERT_GT(frameOfCall, 1u);
    // These bounds must hold before the vector is indexed at frameOfCall and frameOfCall - 1
    // below.
    ASSERT_LT(frameOfCall, opacity.size());
    EXPECT_FLOAT_EQ(opacity[frameOfCall - 1], 1) << "opaque a whole frame before the callback";
    EXPECT_LT(opacity[frameOfCall], 1) << "clearing starts in the callback's frame";
    for (size_t i = 1; i < frameOfCall; ++i) EXPECT_GE(opacity[i], opacity[i - 1]);
    EXPECT_FLOAT_EQ(opacity.back(), 0);
    EXPECT_FALSE(fade()->IsShown());
}

TEST_F(FadeTest, ZeroDurationsJumpInTheFirstFrameAndEndOnTheNext) {
    fade()->fadeOutTime = 0;
    fade()->fadeInTime = 0;
    int calls = 0;
    fade()->Show();
    fade()->Init([&] { ++calls; });
    EXPECT_FLOAT_EQ(fade()->CoverOpacity(), 1) << "the first step runs in the frame the fade begins";
    EXPECT_EQ(calls, 0);
    Step();  // the fade out ends, the callback runs and the fade in jumps to clear
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(fade()->CoverOpacity(), 0);
    EXPECT_TRUE(fade()->IsShown());
    EXPECT_FALSE(back->enabled());
    Step();
    EXPECT_FALSE(fade()->IsShown());
    EXPECT_TRUE(back->enabled());
}

TEST_F(FadeTest, TheTitleComesUpWithTheCoverAndStaysFullyVisibleWhileShown) {
    fade()->titleFadeOutTime = 0.2f;
    fade()->titleShowTime = 0.5f;
    fade()->titleFadeInTime = 0.2f;
    int calls = 0;
    fade()->Show();
    fade()->Init([&] { ++calls; }, "Episode 1");
    engine::ui::Text* title = fade()->titleText;
    EXPECT_TRUE(title->gameObject()->activeInHierarchy());
    EXPECT_EQ(title->text(), "Episode 1");
    EXPECT_LT(title->color.a, 0.2f);
    // 15 frames, past the 0.2 seconds in which the title comes up.
    Wait(0.25);
    EXPECT_FLOAT_EQ(title->color.a, 1);
    // 24 more frames make 0.65 seconds in all, short of the 0.7 at which the show time ends.
    Wait(0.4);  // inside the show time
    EXPECT_FLOAT_EQ(title->color.a, 1);
    EXPECT_FLOAT_EQ(fade()->CoverOpacity(), 1);
    EXPECT_EQ(calls, 0) << "the callback waits for the end of the show time";
    RunToEnd();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(title->color.a, 0);
    EXPECT_TRUE(back->enabled());
}

TEST_F(FadeTest, HidingTheWindowMidFadeGivesTheBackKeyBack) {
    fade()->Show();
    fade()->Init(DoNothing());
    Step(2);
    ASSERT_FALSE(back->enabled());
    fade()->Hide();
    EXPECT_TRUE(back->enabled());
}

}  // namespace shelltest
