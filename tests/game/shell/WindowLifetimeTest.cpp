#include "ShellFixture.h"
#include "game/shell/ShellWindow.h"

namespace shelltest {

namespace {

// Counts its language notices and its back-key presses in the test's own counters, which outlive it.
struct CountingWindow : ShellWindow {
    CountingWindow(BackKeyRule rule, int& notices, int& backs)
        : ShellWindow(rule), notices(notices), backs(backs) {}
    void ApplyTexts() override { ++notices; }
    Callback BackKeyAction() override {
        return [this] { ++backs; };
    }
    int& notices;
    int& backs;
};

}  // namespace

using WindowLifetimeTest = ShellFixture;

TEST_F(WindowLifetimeTest, ADestroyedWindowIsNoLongerToldOfALanguageChange) {
    int goneNotices = 0, keptNotices = 0, backs = 0;
    engine::GameObject* goneObject = rt->CreateObject("gone");
    goneObject->AddComponent<CountingWindow>(BackKeyRule::Leave, goneNotices, backs);
    rt->CreateObject("kept")->AddComponent<CountingWindow>(BackKeyRule::Leave, keptNotices, backs);
    ASSERT_EQ(goneNotices, 1) << "texts are applied once when the window is built";
    SwitchLanguage(LocalizationManager::LANGUAGE_RUSSIAN);
    ASSERT_EQ(goneNotices, 2);

    rt->Destroy(goneObject);
    Step();
    SwitchLanguage(LocalizationManager::LANGUAGE_ENGLISH);
    EXPECT_EQ(goneNotices, 2);
    EXPECT_EQ(keptNotices, 3) << "the windows that stay are still told";
}

// A screen's back-key action stays with the manager after the screen is gone (nothing is restored
// under the Screen rule); pressed then, it must not reach the destroyed window.
TEST_F(WindowLifetimeTest, ADestroyedScreensBackKeyActionDoesNothing) {
    int notices = 0, backs = 0;
    engine::GameObject* screen = rt->CreateObject("screen");
    screen->AddComponent<CountingWindow>(BackKeyRule::Screen, notices, backs);
    Back();
    ASSERT_EQ(backs, 1);

    rt->Destroy(screen);
    Step();
    Back();
    EXPECT_EQ(backs, 1);
}

}  // namespace shelltest
