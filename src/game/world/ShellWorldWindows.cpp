/*
 * Passes the day cycle's display requests on to the windows registered with CanvasManager. No
 * window pointer is kept between calls, and a request for a missing window is dropped without an
 * error. FadeOut is the exception, as it then runs its callback itself. The toast, fade and sleep
 * windows are shown first and filled through Init afterwards.
 */
#include "game/world/ShellWorldWindows.h"

#include "game/data/LocalizationManager.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueEffectUI.h"
#include "game/dialogue/DialogueFavorUI.h"
#include "game/dialogue/DialoguePresentUI.h"
#include "game/dialogue/DialogueSelectUI.h"
#include "game/dialogue/DialogueUI.h"
#include "game/hud/GameUI.h"
#include "game/hud/ItemUsePopUpUI.h"
#include "game/hud/JoystickUI.h"
#include "game/hud/SleepUI.h"
#include "game/hud/UnderAttackUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/upgrade/SavePointUpgradeUI.h"

namespace game {

namespace {
// Null both before the registry exists and while it has no display, so one test covers both cases
// for the callers.
GameUI* Display() {
    return CanvasManager::instance ? CanvasManager::instance->gameUI : nullptr;
}
}  // namespace

// The callbacks are stored before the display is looked up, so they are kept even when there is
// none yet.
void ShellWorldWindows::InitGameUI(std::function<void()> before, std::function<void()> after) {
    settingBeforeAction = std::move(before);
    settingAfterAction = std::move(after);
    if (GameUI* ui = Display()) ui->Init(settingBeforeAction, settingAfterAction);
}

void ShellWorldWindows::UpdateTimeSlider(float fraction) {
    if (GameUI* ui = Display()) ui->UpdateTimeSlider(fraction, 1);
}
void ShellWorldWindows::UpdateDay(const std::string& remaining) {
    if (GameUI* ui = Display()) ui->UpdateDay(remaining);
}
void ShellWorldWindows::ShowGameUI() {
    if (GameUI* ui = Display()) ui->Show();
}

// Without a localization manager the id itself becomes the text, for example TOAST_POP_UI_STEAL.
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
        // The caller's next step hangs on this callback, so it runs at once when there is no fade
        // to wait for; an empty callback is skipped.
        if (atCover) atCover();
        return;
    }
    shell->fadeInFadeOutUI->Show();
    shell->fadeInFadeOutUI->Init(std::move(atCover));
}

void ShellWorldWindows::ShowSleepUI(int day, WorldDateTime waitTime) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->sleepUI) return;
    shell->sleepUI->Show();
    shell->sleepUI->Init(day, waitTime);
}

// The fade and sleep windows are not on this list, so this call does not ask them to hide.
void ShellWorldWindows::HideInterfaceUI() {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell) return;
    // In the game's own order; a window the shell does not have is skipped.
    if (shell->savePointUpgradeUI) shell->savePointUpgradeUI->Hide();
    if (shell->dialogueUI) shell->dialogueUI->Hide();
    if (shell->dialogueFavorUI) shell->dialogueFavorUI->Hide();
    if (shell->dialogueEffectUI) shell->dialogueEffectUI->Hide();
    if (shell->dialogueSelectUI) shell->dialogueSelectUI->Hide();
    if (shell->dialoguePresentUI) shell->dialoguePresentUI->Hide();
    if (shell->dialogueBackgroundUI) shell->dialogueBackgroundUI->Hide();
    if (shell->itemUsePopUpUI) shell->itemUsePopUpUI->Hide();
    if (shell->toastPopUpUI) shell->toastPopUpUI->Hide();
    if (shell->underAttackUI) shell->underAttackUI->Hide();
    if (shell->popUpUI) shell->popUpUI->Hide();
    if (shell->gameUI) shell->gameUI->Hide();
    if (shell->joystickUI) shell->joystickUI->Hide();
}

}  // namespace game
