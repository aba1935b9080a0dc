// The day cycle's windows on the real shell: the toast in the player's language, the sleep fade, and
// the hide list on the windows that exist.
#include "engine/ui/Text.h"
#include "game/links/GameWorldWindowsLink.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/ShellFixture.h"
#include "game/shell/ToastPopUpUI.h"

namespace game {
namespace {

class ShellWorldWindowsTest : public shelltest::ShellFixture {
  protected:
    GameWorldWindowsLink windows;
};

TEST_F(ShellWorldWindowsTest, ToastShowsTheLocalisedText) {
    windows.ShowToast("POP_UP_OK");
    ASSERT_TRUE(shell->toastPopUpUI->IsShown());
    EXPECT_EQ(shell->toastPopUpUI->contentsText->text(), "OK");
}

TEST_F(ShellWorldWindowsTest, TheCoverStepRunsOnceWhenTheScreenIsBlack) {
    int covered = 0;
    float opacityThen = -1;
    windows.FadeOut([&] {
        ++covered;
        opacityThen = shell->fadeInFadeOutUI->CoverOpacity();
    });
    EXPECT_TRUE(shell->fadeInFadeOutUI->IsShown());
    Wait(2);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(opacityThen, 1.0f);
}

TEST_F(ShellWorldWindowsTest, HidingTheInterfaceHidesTheWindowsThatExist) {
    shell->popUpUI->Show();
    windows.ShowToast("POP_UP_OK");
    windows.HideInterfaceUI();
    EXPECT_FALSE(shell->popUpUI->IsShown());
    EXPECT_FALSE(shell->toastPopUpUI->IsShown());
}

}  // namespace
}  // namespace game
