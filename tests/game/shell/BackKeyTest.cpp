/*
 * Checks that the back key runs the action on top and that each window which takes the key gives
 * it back when it closes. Setting an action pushes the one before it on a stack, and
 * SetPreviousAction pops it again, so the tests compare the stack depth with the depth noted in
 * SetUp and count how often the screen's own action runs. Full screens differ from dismissible
 * windows: their handler stays in force after they are hidden. The fade and a missing manager are
 * covered as the two cases where the key or the stack is left alone.
 */
#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/AlertUI.h"
#include "game/shell/ApplicaitonQuitUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/XboxAlertUI.h"

namespace shelltest {

// The key's action before any window opens: a stand-in for the screen below (the title, the HUD).
class BackKeyTest : public ShellFixture {
  protected:
    // The depth is noted after the screen's action is set, so it already includes the entry that
    // setting it pushed.
    void SetUp() override {
        ShellFixture::SetUp();
        back->BackButtonAction([this] { ++screenBacks; });
        baseDepth = back->StackDepth();
    }
    int screenBacks = 0;
    size_t baseDepth = 0;
};

TEST_F(BackKeyTest, NoActionAndAnEmptyStackDoNothing) {
    // The first action set pushed "none": popping back to it leaves nothing current.
    back->SetPreviousAction();
    // Called without an argument, BackButtonAction returns the current action; here it is an empty
    // function, which tests as false.
    EXPECT_FALSE(back->BackButtonAction());
    EXPECT_TRUE(back->backButtonActionStack.empty());
    Back();
    // Popping an empty stack never fails and leaves an action that does nothing.
    back->SetPreviousAction();
    // Unlike the pop before it, this one leaves a callable action, so the result tests as true
    // although running it changes nothing.
    EXPECT_TRUE(back->BackButtonAction());
    EXPECT_TRUE(back->backButtonActionStack.empty());
    Back();
    EXPECT_EQ(screenBacks, 0);
}

TEST_F(BackKeyTest, OnlyTheReleaseRunsTheActionOnce) {
    // A frame in which the key is not used must not run the action.
    Step();
    EXPECT_EQ(screenBacks, 0);
    Back();
    EXPECT_EQ(screenBacks, 1);
    // Further frames show that one use of the key is not repeated.
    Step(3);
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(BackKeyTest, TwoWindowsCloseTopFirstThenTheActionBeforeThemRuns) {
    int pauseExits = 0, popUpExits = 0;
    shell->pauseUI->Show();
    // The callback is given after the window is shown here and before it for the pop-up; either
    // way it must run once on closing.
    shell->pauseUI->Init([&] { ++pauseExits; });
    shell->popUpUI->Init(
        "Sleep here?", "OK", [&] { ++popUpExits; }, DoNothing());
    shell->popUpUI->Show();
    EXPECT_EQ(back->StackDepth(), baseDepth + 2);

    Back();
    EXPECT_FALSE(shell->popUpUI->IsShown());
    EXPECT_TRUE(shell->pauseUI->IsShown());
    EXPECT_EQ(popUpExits, 1);
    Back();
    EXPECT_FALSE(shell->pauseUI->IsShown());
    EXPECT_EQ(pauseExits, 1);
    // Both windows used up their own key, so the screen's action has not run yet; only the third
    // use reaches it.
    EXPECT_EQ(screenBacks, 0);
    Back();
    EXPECT_EQ(screenBacks, 1);
    EXPECT_EQ(back->StackDepth(), baseDepth);
}

// Every dismissible window: the back key and its own button both close it, run its callback and leave
// the key doing exactly what it did before the window opened.
struct Dismissible {
    // Serves as the window's name in the driver's path as well as in the trace, so it must match
    // the registered name.
    const char* name;
    const char* button;
    // Has to leave the window both initialised and shown, in whichever order that window is used.
    std::function<void(CanvasManager&, Callback)> open;
    std::function<bool(CanvasManager&)> shown;
};

TEST_F(BackKeyTest, ClosingByButtonOrByBackKeyRestoresThePreviousAction) {
    const std::vector<Dismissible> windows = {
        {"popUpUI", "exitButton",
         [](CanvasManager& s, Callback cb) {
             s.popUpUI->Init("?", "OK", cb, DoNothing());
             s.popUpUI->Show();
         },
         [](CanvasManager& s) { return s.popUpUI->IsShown(); }},
        {"alertUI", "okButton",
         [](CanvasManager& s, Callback cb) {
             s.alertUI->Init("!", cb);
             s.alertUI->Show();
         },
         [](CanvasManager& s) { return s.alertUI->IsShown(); }},
        {"xboxAlertUI", "exitButton",
         [](CanvasManager& s, Callback cb) {
             // Shown before Init, unlike the pop-up and the alert above.
             s.xboxAlertUI->Show();
             s.xboxAlertUI->Init("!", cb);
         },
         [](CanvasManager& s) { return s.xboxAlertUI->IsShown(); }},
        {"pauseUI", "exitButton",
         [](CanvasManager& s, Callback cb) {
             s.pauseUI->Init(cb);
             s.pauseUI->Show();
         },
         [](CanvasManager& s) { return s.pauseUI->IsShown(); }},
        {"applicaitonQuitUI", "exitButton", [](CanvasManager& s, Callback) { s.applicaitonQuitUI->Show(); },
         [](CanvasManager& s) { return s.applicaitonQuitUI->IsShown(); }},
    };
    for (const Dismissible& w : windows) {
        // Each window is opened twice in the same shell, so the second round also shows that the
        // first closing left it fit to open again.
        for (bool byButton : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (byButton ? " by button" : " by back key"));
            int callbacks = 0;
            w.open(*shell, [&] { ++callbacks; });
            ASSERT_TRUE(w.shown(*shell));
            if (byButton) {
                // Window and button make up the driver's path, for example "popUpUI/exitButton".
                Press(std::string(w.name) + "/" + w.button);
                Step();
            } else {
                Back();
            }
            EXPECT_FALSE(w.shown(*shell));
            EXPECT_EQ(callbacks, std::string(w.name) == "applicaitonQuitUI" ? 0 : 1);  // no callback to run
            EXPECT_EQ(back->StackDepth(), baseDepth);
            // The count runs on through all ten rounds, five windows closed in two ways, so each
            // round compares with its own start instead of with zero.
            int before = screenBacks;
            Back();
            EXPECT_EQ(screenBacks, before + 1);
        }
    }
}

TEST_F(BackKeyTest, BackDuringAFadeIsLostAndThePreviousActionIsCurrentAfterIt) {
    shell->fadeInFadeOutUI->Show();
    shell->fadeInFadeOutUI->Init(DoNothing());
    EXPECT_FALSE(back->enabled());
    // These are dropped, not saved up: the count is still zero once the fade has ended and the
    // manager is enabled again.
    for (int i = 0; i < 5; ++i) Back();
    while (shell->fadeInFadeOutUI->IsShown()) Step();
    EXPECT_EQ(screenBacks, 0);
    EXPECT_TRUE(back->enabled());
    EXPECT_EQ(back->StackDepth(), baseDepth);
    Back();
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(BackKeyTest, ADriverStateMemberReportsTheStackDepth) {
    EXPECT_EQ(automation->State()["backAction"], baseDepth);
    shell->pauseUI->Show();
    EXPECT_EQ(automation->State()["backAction"], baseDepth + 1);
}

// A full screen as later windows build one: its handler becomes current when shown and stays when hidden.
class TestScreen : public ShellWindow {
  public:
    // The Screen rule is what makes Hide leave the handler in place, where the dismissible windows
    // take theirs back.
    TestScreen() : ShellWindow(BackKeyRule::Screen) {}
    int backs = 0;

  protected:
    Callback BackKeyAction() override {
        return [this] { ++backs; };
    }
};

TEST_F(BackKeyTest, AScreenSetsItsHandlerOnTopAndLeavesItWhenHidden) {
    engine::GameObject* obj =
        rt->CreateObject("testScreen", shell->Container(ShellLayer::Dialogue)->gameObject());
    // Switched off before the component is added, so the screen starts hidden and Show is what
    // brings it up.
    obj->SetActive(false);
    auto* screen = obj->AddComponent<TestScreen>();
    screen->Show();
    EXPECT_EQ(back->StackDepth(), baseDepth + 1);
    Back();
    EXPECT_EQ(screen->backs, 1);
    screen->Hide();
    Back();
    EXPECT_EQ(screen->backs, 2) << "a hidden screen's handler stays until the next screen sets one";
    EXPECT_EQ(screenBacks, 0);
}

// A window may take back only what it pushed. This one found no manager when shown, so popping on
// Hide would remove the screen's own action and leave the depth one below the base.
TEST_F(BackKeyTest, AWindowShownBeforeTheManagerExistedTakesNothingBackWhenHidden) {
    BackButtonManager::instance = nullptr;  // as in the entry scene, before the game scene's loader ran
    shell->alertUI->Show();
    // Put back before Hide, so the window closes with a manager present and has to know by itself
    // that it pushed nothing.
    BackButtonManager::instance = back;
    shell->alertUI->Hide();
    EXPECT_EQ(back->StackDepth(), baseDepth);
    Back();
    EXPECT_EQ(screenBacks, 1);
}

}  // namespace shelltest
