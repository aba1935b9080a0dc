#include "ShellFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace shelltest {

class SafeAreaTest : public ShellFixture {
  protected:
    // The output size and safe area (pixels, y from the bottom) of a device, then a frame to fit them.
    void Device(engine::IntSize size, engine::Rect safe) {
        shell->canvas()->SetScreenSize(size);
        shell->canvas()->SetSafeArea(safe);
        Step();
    }
    void ExpectFit(float bottom, float top) {
        for (engine::ui::RectTransform* c : shell->containerRectList) {
            EXPECT_FLOAT_EQ(c->offsetMin.y, bottom) << c->gameObject()->name();
            EXPECT_FLOAT_EQ(c->offsetMax.y, -top) << c->gameObject()->name();
            EXPECT_FLOAT_EQ(c->offsetMin.x, 0);
            EXPECT_FLOAT_EQ(c->offsetMax.x, 0);
        }
        EXPECT_FLOAT_EQ(shell->bottomMarginRect->sizeDelta().y, bottom);
        EXPECT_FLOAT_EQ(shell->topMarginRect->sizeDelta().y, top);
    }
};

TEST_F(SafeAreaTest, TheWholeScreenSafeLeavesNoBars) {
    ASSERT_EQ(shell->containerRectList.size(), size_t(ShellLayer::Count));
    Device({1920, 1080}, {0, 0, 1920, 1080});
    ExpectFit(0, 0);
}

TEST_F(SafeAreaTest, ANotchAndAHomeBarMoveTheContainersInAndSizeTheBars) {
    // 1920 × 2000 keeps the canvas at one unit per pixel, so the figures are the pixels themselves.
    Device({1920, 2000}, {0, 50, 1920, 1850});
    ExpectFit(50, 100);
    EXPECT_FLOAT_EQ(shell->Container(ShellLayer::Messages)->rect().h, 1850);
    // The side bars are nobody's business: they keep the width they were built with.
    EXPECT_FLOAT_EQ(shell->leftMarginRect->sizeDelta().x, 0);
    EXPECT_FLOAT_EQ(shell->rightMarginRect->sizeDelta().x, 0);
}

TEST_F(SafeAreaTest, OnATallPhoneTheFigureIsConvertedToCanvasUnits) {
    // 1080 × 2340 draws the canvas at 0.5625 pixels per unit: a 90-pixel notch is 160 units.
    Device({1080, 2340}, {0, 45, 1080, 2340 - 45 - 90});
    ExpectFit(80, 160);
    Step();  // drawn: the bar covers exactly the notch's pixels
    EXPECT_NEAR(shell->topMarginRect->screenRect().h, 90, 0.01);
    EXPECT_NEAR(shell->Container(ShellLayer::Play)->screenRect().y, 90, 0.01);
}

TEST_F(SafeAreaTest, AChangedSafeAreaIsFittedAgainInTheNextFrame) {
    Device({1920, 2000}, {0, 50, 1920, 1850});
    shell->canvas()->SetSafeArea({0, 0, 1920, 1900});
    Step();
    ExpectFit(0, 100);
}

}  // namespace shelltest
