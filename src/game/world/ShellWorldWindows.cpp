#include "game/world/ShellWorldWindows.h"

#include "game/data/LocalizationManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/ToastPopUpUI.h"

namespace game {

void ShellWorldWindows::InitGameUI(std::function<void()> before, std::function<void()> after) {
    settingBeforeAction = std::move(before);
    settingAfterAction = std::move(after);
}

// The in-game display is not built yet: these wait for it.
void ShellWorldWindows::UpdateTimeSlider(float) {}
void ShellWorldWindows::UpdateDay(const std::string&) {}
void ShellWorldWindows::ShowGameUI() {}

void ShellWorldWindows::ShowToast(const std::string& localizationId) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->toastPopUpUI) return;
    const std::string text = LocalizationManager::instance
                                 ? LocalizationManager::instance->GetLocalizedValue(localizationId)
                                 : localizationId;
    shell->toastPopUpUI->Show();
    shell->toastPopUpUI->Init(text);
}

void ShellWorldWindows::FadeOut(std::function<void()> atCover) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->fadeInFadeOutUI) {
        if (atCover) atCover();
        return;
    }
    shell->fadeInFadeOutUI->Show();
    shell->fadeInFadeOutUI->Init(std::move(atCover));
}

// The sleep screen is not built yet: see the header for how the night ends meanwhile.
void ShellWorldWindows::ShowSleepUI(int, WorldDateTime) {}

void ShellWorldWindows::HideInterfaceUI() {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell) return;
    // The full order is savePointUpgradeUI, the six dialogue windows, itemUsePopUpUI, toastPopUpUI,
    // settingUI, underAttackUI, npcLikeListUI, popUpUI, gameUI, joystickUI, the two achievement
    // windows, the two tutorial windows and hiddenStoryGameUI; these are the ones built so far.
    if (shell->toastPopUpUI) shell->toastPopUpUI->Hide();
    if (shell->popUpUI) shell->popUpUI->Hide();
}

}  // namespace game
