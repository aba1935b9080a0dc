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
        dd = root().Dropdown("languageDropdown", {"한국어", "English", "日本語"}).Anchor(anchor::Center).Pos(0, 200).Size(500, 100);
        below = root().Button("belowButton", "Below").Anchor(anchor::Center).Pos(0, 40).Size(500, 100)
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

TEST_F(DropdownTest, HidingTheDropdownClosesItsList) {
    Tap(Centre(dd));
    ASSERT_TRUE(d->isExpanded());
    dd.object()->SetActive(false);
    EXPECT_FALSE(d->isExpanded());
}

}  // namespace uitest
