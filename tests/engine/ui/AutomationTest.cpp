/*
 * Builds a small interface and drives it by name through the automation system, as a script would.
 * SetUp registers one visible window and one hidden one. findWidget takes a "window/widget" path
 * and fills a record whose press reaches the widget's own click handler, while State gives the
 * visible windows as JSON. Neither test runs a frame, so both views must follow the widgets as
 * they stand at the call.
 */
#include "UiFixture.h"
#include "engine/core/Automation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace uitest {

class UiAutomationTest : public UiFixture {
  protected:
    // Takes the place of the fixture's SetUp without calling it, since the runtime must get its
    // systems in this order.
    void SetUp() override {
        rt = std::make_unique<Runtime>();
        automation = &rt->AddSystem<Automation>();  // before the canvas, as the app does
        canvas = CreateCanvas(*rt);
        theme = Theme::Plain();
        auto title = root().Empty("homeTitleUI").Stretch();
        title.Button("startGameButton", "Start").OnClick([this] { ++starts; });
        title.Button("continueButton", "Continue").Pos(0, -150).Interactable(false);
        title.Label("versionText", "v0.1").Pos(0, 300);
        title.Slider("bgmSlider", 0, 1, 0.25f).Pos(0, -300);
        title.Empty("group").Children([](UiBuilder& g) { g.Label("nestedText", "deep"); });
        auto settings = root().Empty("settingUI").Stretch().Hidden();
        settings.Button("closeButton", "Close");
        canvas->RegisterWindow("homeTitleUI", title.object());
        canvas->RegisterWindow("settingUI", settings.object());
    }
    Automation* automation = nullptr;
    int starts = 0;
};

TEST_F(UiAutomationTest, PressActsOnVisibleWidgetsByWindowAndName) {
    ASSERT_TRUE(automation->findWidget);
    AutomationWidget w;
    ASSERT_TRUE(automation->findWidget("homeTitleUI/startGameButton", w));
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.interactable);
    w.press();
    EXPECT_EQ(starts, 1);

    // The same record is used again, so a lookup that succeeds must overwrite both flags:
    // interactable was true for the start button and has to turn false here.
    ASSERT_TRUE(automation->findWidget("homeTitleUI/continueButton", w));
    EXPECT_FALSE(w.interactable);
    ASSERT_TRUE(automation->findWidget("homeTitleUI/nestedText", w));  // found at any depth
    EXPECT_FALSE(w.interactable);
    ASSERT_TRUE(automation->findWidget("settingUI/closeButton", w));
    EXPECT_FALSE(w.visible);
    // The close button itself is enabled; it reports false only because its window is hidden. The
    // next test shows the window and gets true.
    EXPECT_FALSE(w.interactable);
    EXPECT_FALSE(automation->findWidget("homeTitleUI/noSuchButton", w));
    EXPECT_FALSE(automation->findWidget("noSuchUI/startGameButton", w));
    EXPECT_FALSE(automation->findWidget("startGameButton", w));
}

TEST_F(UiAutomationTest, WindowsStateListsVisibleWindowsAndTheirWidgets) {
    // A snapshot: later changes to widgets show up only after State is called again.
    nlohmann::json s = automation->State()["windows"];
    ASSERT_TRUE(s.contains("homeTitleUI"));
    EXPECT_FALSE(s.contains("settingUI"));
    const auto& t = s["homeTitleUI"];
    EXPECT_EQ(t["startGameButton"]["interactable"], true);
    EXPECT_EQ(t["continueButton"]["interactable"], false);
    // A button's caption is a label of its own, listed under the button's name with "Text" added.
    EXPECT_EQ(t["startGameButtonText"]["text"], "Start");
    EXPECT_EQ(t["versionText"]["text"], "v0.1");
    EXPECT_FLOAT_EQ(t["bgmSlider"]["value"].get<float>(), 0.25f);
    EXPECT_EQ(t["nestedText"]["text"], "deep");
    EXPECT_FALSE(t.contains("group"));  // plain containers are not widgets

    canvas->window("homeTitleUI")->Find("versionText")->SetActive(false);
    canvas->window("settingUI")->SetActive(true);
    // Assigning to s replaces the tree that t refers into, so the checks below start from s again.
    s = automation->State()["windows"];
    EXPECT_FALSE(s["homeTitleUI"].contains("versionText"));
    EXPECT_EQ(s["settingUI"]["closeButton"]["interactable"], true);
}

}  // namespace uitest
