// The display, the joystick, the hit flash, the eat-or-drop window and the sleep screen with the
// shipped art and texts, drawn by the offscreen renderer: the layout audit finds nothing in any of the
// seven languages at 1920 × 1080 and on a 1080 × 2340 phone. With ALLEYPAW_HUD_SHOTS set to a folder,
// each screen is also saved there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Text.h"
#include "game/common/WindowLookFixture.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/hud/GameUI.h"
#include "game/hud/ItemUsePopUpUI.h"
#include "game/hud/JoystickUI.h"
#include "game/hud/SleepUI.h"
#include "game/hud/UnderAttackUI.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"

namespace hudtest {
namespace {

using namespace game;

// Pairs a name with a function that puts the shell's windows into one situation, so nested loops
// can drive languages, sizes and screens alike. The look test opens a screen, lets some time pass,
// lays the canvas out, audits it, saves a picture if asked, and hides the windows again. The
// screens share one shell, so whatever one of them shows has to be taken down before the next. A
// second test reads the item and day texts directly.
struct Screen {
    std::string name;
    std::function<void(CanvasManager&)> open;  // fills and shows the windows as play does
};

void Play(CanvasManager& s) {
    s.gameUI->UpdateDay("9");
    s.gameUI->UpdateTimeSlider(100, 300);
    // The life text drops the fraction: 57.9 of 100 reads 57/100.
    s.gameUI->UpdateLifeSlider(57.9f, 100);
    s.gameUI->UpdateHungrySlider(100, 100);
    s.gameUI->IsActiveGameUI(true);
    s.gameUI->Show();
}

std::vector<Screen> Screens() {
    return {
        {"gameUI_joystick",
         [](CanvasManager& s) {
             Play(s);
             s.gameUI->ShowItemUseEffect(0, -10);
             s.joystickUI->Show();
         }},
        {"underAttackUI",
         [](CanvasManager& s) {
             Play(s);
             // Has to come after Play, which sets the day to "9"; this screen is audited with the
             // longer text.
             s.gameUI->UpdateDay("DAY");
             // Needs no Show of its own, since starting the flash shows its window.
             s.underAttackUI->PlayUnderAttackAni();
         }},
        {"itemUsePopUpUI",
         [](CanvasManager& s) {
             Play(s);
             s.itemUsePopUpUI->Show();
             // The item name is looked up when the screen opens, after the loop has switched the
             // language, so it matches the sentence built around it.
             s.itemUsePopUpUI->Init(ShellWindow::Localized("ITEM_NAME_SPOILED_FISH"), DoNothing(),
                                    DoNothing(), DoNothing());
         }},
        {"sleepUI_days",
         [](CanvasManager& s) {
             s.sleepUI->Show();
             // A count above zero takes the line with a number in it; the 0 in the next screen
             // takes the separate last-day line.
             s.sleepUI->Init(3, {});
         }},
        {"sleepUI_lastDay",
         [](CanvasManager& s) {
             s.sleepUI->Show();
             s.sleepUI->Init(0, {});
         }},
    };
}

class HudLookTest : public WindowLookFixture {
  protected:
    void SetUp() override {
        // A fatal failure inside a helper only leaves that helper, so the wrapper is what stops
        // SetUp before the shell is built on a game that did not start.
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_NO_FATAL_FAILURE(BuildShell());
    }
    // The list is run whole after each screen, whichever windows that screen opened. A window
    // newly used in Screens belongs here too, or it stays up in the screens that follow.
    void HideAll() {
        shell->gameUI->HideItemUseEffect();
        for (ShellWindow* w :
             std::initializer_list<ShellWindow*>{shell->gameUI, shell->joystickUI, shell->underAttackUI,
                                                 shell->itemUsePopUpUI, shell->sleepUI})
            w->Hide();
    }
};

TEST_F(HudLookTest, EveryScreenIsCleanInEveryLanguageOnADesktopAndAPhone) {
    const char* shots = std::getenv("ALLEYPAW_HUD_SHOTS");
    const struct {
        // The code is what switches the language; the file name only labels failures and pictures.
        int code;
        const char* file;
    } languages[] = {{23, "ko"}, {10, "en"}, {22, "jp"}, {34, "es"}, {28, "pt"}, {30, "ru"}, {14, "fr"}};
    const engine::IntSize sizes[] = {{1920, 1080}, {1080, 2340}};
    for (const auto& language : languages) {
        // Set before a screen opens, because a message made by Init stays in the language it was
        // made in.
        Language(language.code);
        for (engine::IntSize size : sizes) {
            Resize(size);
            for (const Screen& screen : Screens()) {
                screen.open(*shell);
                // Time advances by 1/60 s and then 0.4 s, about 0.417 s in all, so each screen is
                // looked at the same moment after opening.
                rt->Frame(1.0 / 60);
                rt->Frame(0.4);  // the eating card has settled, the flash is mid-beat
                shell->canvas()->Layout();
                const std::string where = std::string(language.file) + ".json " + std::to_string(size.w) +
                                          "x" + std::to_string(size.h) + " " + screen.name;
                // Each problem is a non-fatal failure, so one run reports them for all screens,
                // labelled like "ko.json 1920x1080 gameUI_joystick".
                for (const engine::ui::LayoutProblem& p : engine::ui::LayoutAudit::Check(*shell->canvas()))
                    ADD_FAILURE() << where << ": " << p.message;
                if (shots) {
                    std::string error;
                    // Screen, language and size are all in the name, as in
                    // sleepUI_days_ko_1080x2340.png, so no picture overwrites another.
                    std::string path = std::string(shots) + "/" + screen.name + "_" + language.file + "_" +
                                       std::to_string(size.w) + "x" + std::to_string(size.h) + ".png";
                    EXPECT_TRUE(render->backend().SavePng(path, &error)) << error;
                }
                HideAll();
            }
        }
    }
}

// The shipped texts carry the placeholders the windows replace, in every language.
TEST_F(HudLookTest, EveryLanguageNamesTheItemAndCountsTheDays) {
    for (int code : {23, 10, 22, 34, 28, 30, 14}) {
        Language(code);
        shell->itemUsePopUpUI->Show();
        shell->itemUsePopUpUI->Init("<item>", DoNothing(), DoNothing(), DoNothing());
        const std::string contents = shell->itemUsePopUpUI->contentsText->text();
        EXPECT_NE(contents.find("<item>"), std::string::npos) << code << ": " << contents;
        // A percent sign still in the text means a placeholder was left unreplaced.
        EXPECT_EQ(contents.find('%'), std::string::npos) << code << ": " << contents;
        shell->sleepUI->Show();
        shell->sleepUI->Init(7, {});
        const std::string day = shell->sleepUI->dayText->text();
        // Only the digit is looked for, as the words around it vary with language and number;
        // Russian alone has three forms.
        EXPECT_NE(day.find('7'), std::string::npos) << code << ": " << day;
        EXPECT_EQ(day.find('%'), std::string::npos) << code << ": " << day;
        HideAll();
    }
}

}  // namespace
}  // namespace hudtest
