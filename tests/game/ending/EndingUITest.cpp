// The ending scroll: from under the screen to past its top, fast only while held, and one end per Init.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ending/EndingFixture.h"

namespace game::endingtest {
namespace {

class EndingScrollTest : public EndingTest {
  protected:
    int ends = 0;
    // Init follows Show, and its end action only counts, so ends tells how often a scroll has
    // finished.
    void Open(const std::string& text) {
        Build();
        Scroll().Show();
        Scroll().Init(text, [this] { ++ends; });
    }
};

TEST_F(EndingScrollTest, AShortTextStillRisesFromUnderTheScreenToTheTargetBeforeItEnds) {
    Open("The end.");
    Step(2);
    const float height = Scroll().textContainer->rect().h;
    ASSERT_GT(height, 0);
    EXPECT_NEAR(Scroll().PositionY(), -height, Scroll().scrollSpeed * kFrame * 2);
    // The text starts at minus its own height, so the way to go is target plus height. With a
    // target of 900, a height of 100 and a speed of 50, that is 20 seconds.
    const double seconds = (Scroll().targetPositionY + height) / Scroll().scrollSpeed;
    Step(int(seconds * 0.9 / kFrame));
    EXPECT_EQ(ends, 0) << "still on its way at nine tenths of the distance";
    // Nine tenths plus two tenths of the time passes the end, and two frames absorb the rounding.
    Step(int(seconds * 0.2 / kFrame) + 2);
    EXPECT_EQ(ends, 1);
    EXPECT_GE(Scroll().PositionY(), Scroll().targetPositionY);
    Step(60);
    EXPECT_EQ(ends, 1) << "the end action runs once";
}

TEST_F(EndingScrollTest, HoldingRunsItFastOnlyWhileHeldAndFastIsFaster) {
    Open("line\n\nline\n\nline");
    EXPECT_GT(Scroll().fastScrollSpeed, Scroll().scrollSpeed);
    EXPECT_EQ(Scroll().CurrentSpeed(), Scroll().scrollSpeed);
    Step(3);
    Scroll().PointerDown();
    float before = Scroll().PositionY();
    Step(10);
    // The distance is measured over ten frames only, with one unit of tolerance for frame steps.
    EXPECT_NEAR(Scroll().PositionY() - before, Scroll().fastScrollSpeed * 10 * kFrame, 1.0);
    Scroll().PointerUp();
    before = Scroll().PositionY();
    Step(10);
    EXPECT_NEAR(Scroll().PositionY() - before, Scroll().scrollSpeed * 10 * kFrame, 1.0);
}

TEST_F(EndingScrollTest, SkipAndTheBackKeyEndItOnceAndLeaveTheKeyDoingNothing) {
    Open("text");
    Step(5);
    BackButtonManager::instance->BackButtonAction()();  // the screen's key: skip
    EXPECT_EQ(ends, 1);
    BackButtonManager::instance->BackButtonAction()();
    Scroll().SkipButtonEvent();
    // The scroll was ended early, so these frames check that it does not run on and end again.
    Step(600);
    EXPECT_EQ(ends, 1);
    Scroll().Init("again", [this] { ++ends; });
    Scroll().SkipButtonEvent();
    EXPECT_EQ(ends, 2) << "once per Init";
}

}  // namespace
}  // namespace game::endingtest
