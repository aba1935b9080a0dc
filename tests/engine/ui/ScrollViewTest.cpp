/*
 * Drives a scroll view by drag, wheel, tap and direct calls, and checks its offset, its content
 * height and the row that was hit. The rows' click handlers store their index in `clicked`, which
 * tells a tap from a drag. The offset grows from 0 at the top, while the normalized position falls
 * from 1 there to 0 at the bottom. After hiding rows or changing text, the tests call Layout()
 * before they read heights.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace uitest {

class ScrollViewTest : public UiFixture {
  protected:
    // A 400-high viewport over ten 100-high rows (content 1000 high).
    void SetUp() override {
        // Must come first: root() builds on the canvas the base class sets up.
        UiFixture::SetUp();
        view = root().ScrollView("listScroll").Anchor(anchor::Center).Size(600, 400);
        sv = view.Get<ScrollView>();
        for (int i = 0; i < 10; ++i)
            view.Content()
                .Button("row" + std::to_string(i), "Row", ButtonStyle::Secondary)
                .Anchor(anchor::TopLeft, anchor::TopRight)
                .Pivot({0.5f, 1})
                .Size(0, 100)
                .Pos(0, -100.0f * i)
                .OnClick([this, i] { clicked = i; });
        Layout();
    }
    // Starts without an object; SetUp() assigns the real builder.
    UiBuilder view{nullptr, theme};
    ScrollView* sv = nullptr;
    // -1 means no row was clicked, since 0 is a real row.
    int clicked = -1;
};

TEST_F(ScrollViewTest, ContentHeightComesFromTheChildren) {
    EXPECT_FLOAT_EQ(sv->contentHeight(), 1000);
    EXPECT_FLOAT_EQ(sv->maxScrollOffset(), 600);
    // Row 9 is the lowest, so hiding it lifts the content's end from 1000 to 900.
    view.Content().object()->GetChild(9)->SetActive(false);
    Layout();
    EXPECT_FLOAT_EQ(sv->contentHeight(), 900);
}

TEST_F(ScrollViewTest, DragAndWheelAreClampedAtBothEnds) {
    Vec2 c = Centre(view);
    Down(c);
    Move(c + Vec2{0, 100});  // pulling down at the top: stays at the top
    EXPECT_FLOAT_EQ(sv->scrollOffset(), 0);
    Move(c + Vec2{0, -150});  // finger up 250 from there: content follows
    EXPECT_FLOAT_EQ(sv->scrollOffset(), 250);
    // Unclamped this would reach 250 + 1850 = 2100; the limit is 1000 - 400 = 600.
    Move(c + Vec2{0, -2000});
    Up(c + Vec2{0, -2000});
    EXPECT_FLOAT_EQ(sv->scrollOffset(), 600);
    EXPECT_FLOAT_EQ(sv->verticalNormalizedPosition(), 0);
    EXPECT_EQ(clicked, -1);  // a drag that began on a row is not a click

    Wheel(c, 2);  // up two steps
    EXPECT_FLOAT_EQ(sv->scrollOffset(), 600 - 2 * sv->scrollSensitivity);
    Wheel(c, 100);
    EXPECT_FLOAT_EQ(sv->scrollOffset(), 0);
    sv->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(sv->scrollOffset(), 300);
}

TEST_F(ScrollViewTest, RowsScrolledOutOfTheViewportCannotBeTapped) {
    sv->SetScrollOffset(300);  // rows 3–6 visible
    Layout();
    Rect viewport = view.rect()->screenRect();
    // 50 below the viewport's top is 350 into the content, the middle of row 3.
    Tap({viewport.center().x, viewport.y + 50});
    EXPECT_EQ(clicked, 3);
    // Row 2 now lies just above the viewport, still on screen but clipped away.
    GameObject* row2 = view.Content().object()->GetChild(2);
    Rect r2 = row2->GetComponent<RectTransform>()->screenRect();
    EXPECT_LT(r2.yMax(), viewport.y + 1);
    // The row keeps a rectangle on screen, so the hit test has to respect the viewport as well.
    EXPECT_EQ(ui().HitTest(r2.center()), nullptr);
}

TEST_F(ScrollViewTest, ShrinkingContentPullsThePositionBack) {
    sv->SetScrollOffset(600);
    // The four rows left fill the viewport exactly, so the scroll range is zero; the normalized
    // position must then read 1.
    for (int i = 4; i < 10; ++i) view.Content().object()->GetChild(size_t(i))->SetActive(false);
    Layout();
    EXPECT_FLOAT_EQ(sv->contentHeight(), 400);
    EXPECT_FLOAT_EQ(sv->scrollOffset(), 0);
    EXPECT_FLOAT_EQ(sv->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, FittedTextGivesTheContentItsHeight) {
    auto v2 = root().ScrollView("endingScroll").Anchor(anchor::Center).Size(800, 300);
    auto story = v2.Content().Label("storyText", "");
    story.Anchor(anchor::TopLeft, anchor::TopRight).Pivot({0.5f, 1}).Size(0, 10).FitHeight();
    std::string para;
    for (int i = 0; i < 40; ++i) para += "The cat naps in the sun. ";
    // Set after FitHeight(), so the height must follow the new text and not the initial 10 units.
    story.Get<Text>()->SetText(para);
    Layout();
    auto* t = story.Get<Text>();
    EXPECT_GT(t->lineCount(), 3);
    EXPECT_NEAR(story.rect()->rect().h, t->preferredHeight(), 0.01f);
    EXPECT_NEAR(v2.Get<ScrollView>()->contentHeight(), t->preferredHeight(), 0.01f);
}

}  // namespace uitest
