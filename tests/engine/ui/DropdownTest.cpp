#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace uitest {

class DropdownTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        dd = root()
                 .Dropdown("languageDropdown", {"한국어", "English", "日本語"})
                 .Anchor(anchor::Center)
                 .Pos(0, 200)
                 .Size(500, 100);
        below = root()
                    .Button("belowButton", "Below")
                    .Anchor(anchor::Center)
                    .Pos(0, 40)
                    .Size(500, 100)
                    .OnClick([this] { ++belowClicks; });
        d = dd.Get<Dropdown>();
        d->itemHeight = 80;
        d->onValueChanged.AddListener([this](int v) { events.push_back(v); });
        Layout();
    }
    Button* Item(int i) {
        GameObject* list = d->list();
        return list ? list->GetChild(size_t(i))->GetComponent<Button>() : nullptr;
    }

    UiBuilder dd{nullptr, theme}, below{nullptr, theme};
    Dropdown* d = nullptr;
    std::vector<int> events;
    int belowClicks = 0;
};

TEST_F(DropdownTest, ChoosingAnOptionFiresOnceAndUpdatesTheCaption) {
    EXPECT_EQ(d->captionText->text(), "한국어");
    Tap(Centre(dd));
    ASSERT_TRUE(d->isExpanded());
    Layout();
    // The list opens over the button below and takes the tap meant for it.
    Vec2 second = Item(1)->rectTransform()->screenRect().center();
    EXPECT_EQ(ui().HitTest(second), Item(1)->gameObject());
    Tap(second);
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(events, (std::vector<int>{1}));
    EXPECT_EQ(d->captionText->text(), "English");
    EXPECT_EQ(belowClicks, 0);

    // Choosing the option already chosen closes the list without an event.
    Tap(Centre(dd));
    Layout();
    Tap(Item(1)->rectTransform()->screenRect().center());
    EXPECT_EQ(events, (std::vector<int>{1}));
    Step();  // the closed lists are destroyed at the end of the frame
    EXPECT_EQ(canvas->gameObject()->Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, TapOutsideClosesWithoutChoosingOrReachingWhatIsBehind) {
    Tap(Centre(dd));
    ASSERT_TRUE(d->isExpanded());
    Layout();
    Tap({50, 50});
    EXPECT_FALSE(d->isExpanded());
    EXPECT_TRUE(events.empty());
    // Once closed, the button below answers again.
    Tap(Centre(below));
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(DropdownTest, ValueIsClampedAndSilentSetsStaySilent) {
    d->SetValueWithoutNotify(2);
    EXPECT_EQ(d->captionText->text(), "日本語");
    d->SetValue(99);
    EXPECT_EQ(d->value(), 2);
    EXPECT_TRUE(events.empty());
    d->SetValue(-1);
    EXPECT_EQ(events, (std::vector<int>{0}));
    d->interactable = false;
    Tap(Centre(dd));
    EXPECT_FALSE(d->isExpanded());
    d->ClearOptions();
    EXPECT_EQ(d->captionText->text(), "");
}

// The list is placed in canvas units on the canvas root; a new window size moves the dropdown, and the
// list must move with it rather than stay where the old layout put it.
TEST_F(DropdownTest, OpenListStaysUnderTheDropdownWhenTheWindowChanges) {
    Tap(Centre(dd));
    ASSERT_TRUE(d->isExpanded());
    for (IntSize size : {IntSize{1280, 1024}, IntSize{1080, 2340}, IntSize{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        canvas->SetScreenSize(size);
        Layout();
        Rect own = dd.rect()->screenRect();
        Rect list = d->list()->GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(list.x, own.x, 0.01f);
        EXPECT_NEAR(list.w, own.w, 0.01f);
        EXPECT_NEAR(list.y, own.yMax() + 8 * canvas->scaleFactor(), 0.01f);
        EXPECT_NEAR(list.h, (2 * d->listPadding + 3 * d->itemHeight) * canvas->scaleFactor(), 0.01f);
    }
    // A dropdown near the bottom edge opens upwards, clear of itself.
    dd.rect()->SetAnchoredPosition({0, -480});
    Layout();
    Rect own = dd.rect()->screenRect();
    Rect list = d->list()->GetComponent<RectTransform>()->screenRect();
    EXPECT_LE(list.yMax(), own.y);
    EXPECT_GE(list.y, 0);
}

TEST_F(DropdownTest, HidingTheDropdownClosesItsList) {
    Tap(Centre(dd));
    ASSERT_TRUE(d->isExpanded());
    dd.object()->SetActive(false);
    EXPECT_FALSE(d->isExpanded());
}

}  // namespace uitest
