// The shell with the shipped theme, art and texts, drawn by the offscreen renderer: every label of
// every message window fits its widget in all seven languages at 1920 × 1080 and on a 1080 × 2340
// phone. With ALLEYPAW_SHELL_SHOTS set to a folder, each window is also saved there as a PNG.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/WindowLookFixture.h"
#include "game/shell/AlertUI.h"
#include "game/shell/ApplicaitonQuitUI.h"
#include "game/shell/ConfirmPopUpUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/SaveWarning.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/shell/XboxAlertUI.h"

namespace shelltest {

// One window in one state to measure. open only fills the window and returns it; showing and
// hiding are left to the test.
struct Scene {
    std::string name;                                  // also the PNG's name
    std::function<ShellWindow*(CanvasManager&)> open;  // fills the window as its callers do
};

// Looks the key up at the moment of the call, so a text belongs to the language that is current
// when a scene is opened.
std::string L(const std::string& key) {
    return ShellWindow::Localized(key);
}

// The texts are looked up inside the lambdas, when a scene is opened and not when this list is
// made. Several scenes share a window, such as the three toasts, so each must be measured before
// the next one's Init replaces its text. The last three call no Init and show the labels they
// already hold.
std::vector<Scene> Scenes() {
    return {
        {"popUpUI_save",
         [](CanvasManager& s) {
             s.popUpUI->Init(L("POP_UP_SAVE_CONTENTS"), L("POP_UP_OK"), DoNothing(), DoNothing());
             return s.popUpUI;
         }},
        {"popUpUI_newGame",
         [](CanvasManager& s) {
             s.popUpUI->Init(L("POP_UP_NEW_GAME_ADS"), L("POP_UP_OK"), DoNothing(), DoNothing());
             return s.popUpUI;
         }},
        {"confirmPopUpUI",
         [](CanvasManager& s) {
             s.confirmPopUpUI->Init(L("CONFIRM_POP_UP_STEAL"), L("CONFIRM_POP_UP_YES"),
                                    L("CONFIRM_POP_UP_NO"), DoNothing(), DoNothing());
             return s.confirmPopUpUI;
         }},
        {"alertUI",
         [](CanvasManager& s) {
             s.alertUI->Init(L("SAVE_WARNING_CONTENTS"), DoNothing());
             return s.alertUI;
         }},
        {"xboxAlertUI",
         [](CanvasManager& s) {
             s.xboxAlertUI->Init(L("POP_UP_HIDDEN_STORY"), DoNothing());
             return s.xboxAlertUI;
         }},
        {"toastPopUpUI_steal",
         [](CanvasManager& s) {
             s.toastPopUpUI->Init(L("TOAST_POP_UI_STEAL"));
             return s.toastPopUpUI;
         }},
        {"toastPopUpUI_sleepWarning",
         [](CanvasManager& s) {
             s.toastPopUpUI->Init(L("TOAST_POP_UI_SLEEP_WARNING"));
             return s.toastPopUpUI;
         }},
        {"toastPopUpUI_cantEat",
         [](CanvasManager& s) {
             s.toastPopUpUI->Init(L("TOAST_POP_UI_CANT_EAT"));
             return s.toastPopUpUI;
         }},
        {"saveWarning", [](CanvasManager& s) { return s.saveWarning(); }},
        {"pauseUI", [](CanvasManager& s) { return s.pauseUI; }},
        {"applicaitonQuitUI", [](CanvasManager& s) { return s.applicaitonQuitUI; }},
    };
}

class LookTest : public WindowLookFixture {
  protected:
    // A fatal assertion in a helper returns only from that helper. The macro makes SetUp return
    // too, so the shell is not built on a game that failed to start.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_NO_FATAL_FAILURE(BuildShell());
    }
    // Every shown text of the window fits: one-line labels in their width, paragraphs in their height.
    void ExpectFits(ShellWindow* window, const std::string& where) {
        std::vector<engine::ui::Text*> texts;
        window->gameObject()->GetComponentsInChildren(texts);
        for (engine::ui::Text* t : texts) {
            const std::string what = where + " " + t->gameObject()->name() + " \"" + t->text() + "\"";
            // Searching for the marker, not comparing the whole text with it, also catches a
            // missing key inside a longer message.
            EXPECT_EQ(t->text().find(localization->missingTextString), std::string::npos) << what;
            engine::Rect r = t->rectTransform()->rect();
            // Wrapped text breaks at the widget's width, so it can only run out at the bottom; an
            // unwrapped line can only run out at the side. Half a unit is allowed for rounding: in
            // a box 60 units high a text of 60.4 passes and one of 60.6 fails.
            if (t->wrap) {
                EXPECT_LE(t->preferredHeight(), r.h + 0.5f) << what << " runs out of its " << r.h << " units";
            } else {
                EXPECT_LE(t->preferredWidth(), r.w + 0.5f)
                    << what << " is wider than its " << r.w << " units";
            }
        }
    }
};

TEST_F(LookTest, EveryLabelFitsInEveryLanguageOnADesktopAndAPhone) {
    // Null when the variable is not set, and then the windows are measured but no picture is
    // written. The folder is not created here.
    const char* shots = std::getenv("ALLEYPAW_SHELL_SHOTS");
    // The code selects the language; the file name only labels failures and pictures.
    const struct {
        int code;
        const char* file;
    } languages[] = {{23, "ko"}, {10, "en"}, {22, "jp"}, {34, "es"}, {28, "pt"}, {30, "ru"}, {14, "fr"}};
    const engine::IntSize sizes[] = {{1920, 1080}, {1080, 2340}};
    for (const auto& language : languages) {
        // The language is switched before any scene is opened, since the scenes look their texts
        // up then. Seven languages, two sizes and eleven scenes make 154 windows in one run.
        Language(language.code);
        for (engine::IntSize size : sizes) {
            Resize(size);
            for (const Scene& scene : Scenes()) {
                ShellWindow* window = scene.open(*shell);
                window->Show();
                // A frame has to run after Show so that the layout and the picture are those of
                // this window at this size.
                rt->Frame(1.0 / 60);
                const std::string where = std::string(language.file) + ".json " + std::to_string(size.w) +
                                          "x" + std::to_string(size.h) + " " + scene.name;
                // The checks inside do not stop the test, so one run reports the misfits of all
                // scenes.
                ExpectFits(window, where);
                if (shots) {
                    std::string error;
                    // For example popUpUI_save_ko_1920x1080.png; scene, language and size together
                    // keep the names distinct.
                    std::string path = std::string(shots) + "/" + scene.name + "_" + language.file + "_" +
                                       std::to_string(size.w) + "x" + std::to_string(size.h) + ".png";
                    EXPECT_TRUE(render->backend().SavePng(path, &error)) << error;
                }
                // Hidden again so that it is not drawn in the next scene's picture.
                window->Hide();
            }
        }
    }
}

}  // namespace shelltest
