/*
 * Checks what the shell's message windows do when a button or the back key is pressed: which
 * callback runs, whether the window is still up at that moment, whether a click sounds and who
 * gets the key next. A test fills a window through Init, shows it, and acts on it through the
 * fixture's Press and Back. A counter on the screen's own back action tells whether a window took
 * the key or let it through. Labels, language changes and the names the automation hooks use are
 * checked on the same windows.
 */
#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/ui/Text.h"
#include "game/shell/AlertUI.h"
#include "game/shell/ApplicaitonQuitUI.h"
#include "game/shell/ConfirmPopUpUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/SaveWarning.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/shell/XboxAlertUI.h"

namespace shelltest {

// Stands in for the screen behind the windows, with a back action of its own.
class MessageWindowTest : public ShellFixture {
  protected:
    void SetUp() override {
        // The base has to run first: it creates the back-key manager used in the next line.
        ShellFixture::SetUp();
        // Set before any window is shown, so a window that takes the key covers this action, and
        // it answers again once that window gives the key back.
        back->BackButtonAction([this] { ++screenBacks; });
    }
    int screenBacks = 0;
};

TEST_F(MessageWindowTest, TheStealConfirmationsBackKeyRunsNoAndLeavesItUp) {
    int yes = 0, no = 0;
    ConfirmPopUpUI* confirm = shell->confirmPopUpUI;
    confirm->Init(
        "Steal it?", "Steal", "Leave it", [&] { ++yes; }, [&] { ++no; });
    confirm->Show();
    EXPECT_EQ(confirm->contentsText->text(), "Steal it?");
    EXPECT_EQ(confirm->yesButtonText->text(), "Steal");
    EXPECT_EQ(confirm->noButtonText->text(), "Leave it");

    // The key runs the no callback but, unlike the no button below, does not hide the window.
    Back();
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(confirm->IsShown());
    Press("confirmPopUpUI/noButton");
    EXPECT_EQ(no, 2);
    EXPECT_FALSE(confirm->IsShown());
    Back();
    EXPECT_EQ(screenBacks, 1) << "the no button gave the key back";

    // The key runs the no callback held when the window was shown, not one set by a later Init.
    confirm->Init(
        "?", "y", "n", [&] { ++yes; }, [&] { ++no; });
    confirm->Show();
    int later = 0;
    confirm->Init(
        "?", "y", "n", [&] { ++yes; }, [&] { ++later; });
    Back();
    // The third no: one from the first key press, one from the no button and one from this key
    // press.
    EXPECT_EQ(no, 3);
    EXPECT_EQ(later, 0);
    Press("confirmPopUpUI/yesButton");
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(confirm->IsShown());
    Back();
    EXPECT_EQ(screenBacks, 2);
}

// Whether a window is still up when its callback runs, and whether it clicks, is the order each
// window's handler documents.
TEST_F(MessageWindowTest, ButtonsRunTheirCallbackBeforeOrAfterHidingAsEachWindowSays) {
    struct Case {
        const char* path;
        std::function<ShellWindow*(CanvasManager&, Callback)> open;  // Init and show; the window
        bool shownDuringCallback;
        bool clicks;
    };
    // Each lambda runs Init and then, through the comma operator, yields the window itself; the
    // loop below shows it. The callback under test goes to the button named in the path and
    // DoNothing to the other one.
    const Case cases[] = {
        {"popUpUI/exitButton",
         [](CanvasManager& s, Callback cb) { return s.popUpUI->Init("?", "OK", cb, DoNothing()), s.popUpUI; },
         true, true},
        {"popUpUI/okButton",
         [](CanvasManager& s, Callback cb) { return s.popUpUI->Init("?", "OK", DoNothing(), cb), s.popUpUI; },
         true, true},
        {"confirmPopUpUI/yesButton",
         [](CanvasManager& s, Callback cb) {
             return s.confirmPopUpUI->Init("?", "y", "n", cb, DoNothing()), s.confirmPopUpUI;
         },
         true, false},
        {"confirmPopUpUI/noButton",
         [](CanvasManager& s, Callback cb) {
             return s.confirmPopUpUI->Init("?", "y", "n", DoNothing(), cb), s.confirmPopUpUI;
         },
         true, false},
        {"alertUI/okButton",
         [](CanvasManager& s, Callback cb) { return s.alertUI->Init("!", cb), s.alertUI; }, false, false},
        {"xboxAlertUI/exitButton",
         [](CanvasManager& s, Callback cb) { return s.xboxAlertUI->Init("!", cb), s.xboxAlertUI; }, false,
         false},
        {"pauseUI/exitButton", [](CanvasManager& s, Callback cb) { return s.pauseUI->Init(cb), s.pauseUI; },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The click clip lasts 0.1 seconds, or 6 frames, so after 10 frames an earlier case's
        // click can't be counted for this one.
        Step(10);  // the last click has ended
        std::vector<bool> seen;
        ShellWindow* window = nullptr;
        // The callback captures window by reference because it is made before open has returned
        // the window. By the time Press runs it, the pointer is set.
        window = c.open(*shell, [&] { seen.push_back(window->IsShown()); });
        window->Show();
        Press(c.path);
        EXPECT_FALSE(window->IsShown());
        // Must hold before seen[0] is read; it also shows that the callback ran exactly once.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], c.shownDuringCallback);
        EXPECT_EQ(EffectsPlaying() == std::vector<std::string>{"button"}, c.clicks);
    }
}

// Every Init starts a hide of its own that a later Init does not cancel. With an appearTime of 2
// seconds, the first toast hides the window at 2 although the second came at 1, and the second's
// hide at 3 takes down the third, which was shown at about 2.1.
TEST_F(MessageWindowTest, ASecondToastReplacesTheTextAndGoesWhenTheFirstOnesTimeIsUp) {
    ToastPopUpUI* toast = shell->toastPopUpUI;
    const float appear = toast->appearTime;
    // Half of appearTime must outlast the 0.5-second toast clip, or the first sound would still be
    // playing when the second toast is checked for silence.
    ASSERT_GT(appear, 1.0f);
    toast->Show();
    toast->Init("first");
    EXPECT_EQ(EffectsPlaying(), std::vector<std::string>{"toast"});
    Wait(appear / 2);
    toast->Show();  // already up: no second sound
    toast->Init("second");
    EXPECT_EQ(toast->contentsText->text(), "second");
    EXPECT_TRUE(EffectsPlaying().empty()) << "the sound plays only when the toast appears";
    // Ends 0.1 seconds before the first toast's hide is due; the next wait ends 0.1 seconds after
    // it.
    Wait(appear / 2 - 0.1);
    EXPECT_TRUE(toast->IsShown());
    Wait(0.2);
    EXPECT_FALSE(toast->IsShown()) << "the first toast's time was up";
    // The second toast's own hide still comes, and the back key was never touched.
    toast->Show();
    // Its own hide is a full appearTime away, so if the window is gone after half of that, the
    // second toast's hide did it.
    toast->Init("third");
    Wait(appear / 2);
    EXPECT_FALSE(toast->IsShown());
    Back();
    EXPECT_EQ(screenBacks, 1);
}

// The message belongs to the caller and survives the change, while the button labels are read
// again from the language file. That also replaces a label given to Init: "Sleep" becomes the
// standard OK text.
TEST_F(MessageWindowTest, ALanguageChangeRelabelsAShownPromptButKeepsItsMessage) {
    PopUpUI* popUp = shell->popUpUI;
    EXPECT_EQ(popUp->okText->text(), "OK");
    EXPECT_EQ(popUp->noText->text(), "Not now");
    popUp->Init("Sleep until morning?", "Sleep", DoNothing(), DoNothing());
    popUp->Show();
    EXPECT_EQ(popUp->okText->text(), "Sleep");
    const engine::ui::FontId englishFont = popUp->contentsText->font;

    SwitchLanguage(LocalizationManager::LANGUAGE_RUSSIAN);
    EXPECT_EQ(popUp->contentsText->text(), "Sleep until morning?");
    EXPECT_EQ(popUp->okText->text(), "Хорошо");
    EXPECT_EQ(popUp->noText->text(), "Не сейчас");
    EXPECT_EQ(popUp->contentsText->font, localization->GetLocallizedFont());
    // Without this the check above would prove little, as it would also pass if both languages
    // used the same font.
    EXPECT_NE(popUp->contentsText->font, englishFont);
    // Hidden windows are told too.
    EXPECT_EQ(shell->pauseUI->titleText->text(), "Пауза");
    EXPECT_EQ(shell->applicaitonQuitUI->quitButtonText->font, localization->GetLocallizedFont());
}

// Exit is tried first, because once a quit has been requested the flag could no longer show that
// exit leaves it alone.
TEST_F(MessageWindowTest, QuitEndsTheApplicationAndExitOnlyHidesThePrompt) {
    shell->applicaitonQuitUI->Show();
    EXPECT_EQ(shell->applicaitonQuitUI->quitButtonText->text(), "Quit");
    Press("applicaitonQuitUI/exitButton");
    EXPECT_FALSE(shell->applicaitonQuitUI->IsShown());
    EXPECT_FALSE(platform->quitRequested());
    shell->applicaitonQuitUI->Show();
    Press("applicaitonQuitUI/quitButton");
    EXPECT_TRUE(platform->quitRequested());
}

// The exit button runs the callback given to Init; the title button must not, since the game is
// being left and not resumed.
TEST_F(MessageWindowTest, PausesTitleButtonLeavesWithoutTheResumeCallback) {
    int resumes = 0;
    shell->pauseUI->Init([&] { ++resumes; });
    shell->pauseUI->Show();
    Press("pauseUI/TitleButton");
    EXPECT_FALSE(shell->pauseUI->IsShown());
    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(EffectsPlaying(), std::vector<std::string>{"button"});
    Back();
    EXPECT_EQ(screenBacks, 1) << "hiding the pause window gave the key back";
}

TEST_F(MessageWindowTest, SaveWarningsOkRunsItsCallbackAndStaysUp) {
    SaveWarning* warning = shell->saveWarning();
    int oks = 0;
    warning->Init([&] { ++oks; });
    warning->Show();
    Press("saveWarning/okButton");
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(warning->IsShown());
    Back();
    EXPECT_EQ(screenBacks, 1) << "the warning leaves the back key alone";
    // Nothing in the warning's own handler takes it down, so the test does.
    warning->Hide();
}

// Two lookups with different reach: State lists the windows that are shown, while findWidget also
// finds widgets in hidden ones. Only alertUI is up here, yet every path below must resolve. The
// names are matched as the windows register them, so renaming a field breaks scripts that use its
// path.
TEST_F(MessageWindowTest, TheDriverSeesShownWindowsByTheirFieldNames) {
    shell->alertUI->Init("The cat is asleep.", DoNothing());
    shell->alertUI->Show();
    nlohmann::json windows = automation->State()["windows"];
    ASSERT_TRUE(windows.contains("alertUI"));
    EXPECT_FALSE(windows.contains("popUpUI"));
    EXPECT_EQ(windows["alertUI"]["contetnsText"]["text"], "The cat is asleep.");
    EXPECT_EQ(windows["alertUI"]["okButtonText"]["text"], "OK");
    EXPECT_EQ(windows["alertUI"]["okButton"]["interactable"], true);

    // Every button and text field of every message window answers by its field name.
    const char* const paths[] = {
        "popUpUI/exitButton",
        "popUpUI/okButton",
        "popUpUI/contentsText",
        "popUpUI/okText",
        "popUpUI/noText",
        "confirmPopUpUI/yesButton",
        "confirmPopUpUI/noButton",
        "confirmPopUpUI/contentsText",
        "confirmPopUpUI/yesButtonText",
        "confirmPopUpUI/noButtonText",
        "alertUI/contetnsText",
        "alertUI/okButtonText",
        "alertUI/okButton",
        "xboxAlertUI/contetnsText",
        "xboxAlertUI/exitButton",
        "toastPopUpUI/contentsText",
        "saveWarning/okButton",
        "saveWarning/warningTitletext",
        "saveWarning/warningContentsText",
        "saveWarning/okText",
        "applicaitonQuitUI/exitButton",
        "applicaitonQuitUI/quitButton",
        "applicaitonQuitUI/titleText",
        "applicaitonQuitUI/contentsText",
        "applicaitonQuitUI/quitButtonText",
        "pauseUI/exitButton",
        "pauseUI/TitleButton",
        "pauseUI/titleText",
        "pauseUI/contentsText",
        "pauseUI/titleButtonText",
        "fadeInFadeOutUI/titleText",
        "fadeInFadeOutUI/image",
    };
    for (const char* path : paths) {
        engine::AutomationWidget w;
        EXPECT_TRUE(automation->findWidget(path, w)) << path;
    }
}

}  // namespace shelltest
