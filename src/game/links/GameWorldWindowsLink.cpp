/*
 * Connects the day cycle to the windows held by CanvasManager. InitGameUI stores two callbacks and
 * hangs handlers on the display, pause, directory and settings windows; the other methods update,
 * open or hide windows when called. The handlers capture nothing and look up managers and windows
 * again when they run, so they depend neither on this link's lifetime nor on a window pointer
 * staying valid. A missing window means the request is skipped, except for the fade, whose step
 * must still run.
 */
#include "game/links/GameWorldWindowsLink.h"

#include "game/data/LocalizationManager.h"
#include "game/directory/NpcLikeListUI.h"
#include "game/hiddenstory/HiddenStoryManager.h"
#include "game/hiddenstory/HiddenStoryPlayer.h"
#include "game/hud/GameUI.h"
#include "game/hud/SleepUI.h"
#include "game/npc/NpcManager.h"
#include "game/player/Player.h"
#include "game/settings/SettingUI.h"
#include "game/shell/AlertUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/title/HomeTitleUI.h"
#include "game/world/WorldManager.h"

namespace game {

namespace {
// Null both when there is no shell and when the shell has no display, so one test at the caller
// covers the two cases.
GameUI* Display() {
    return CanvasManager::instance ? CanvasManager::instance->gameUI : nullptr;
}
void ShowTitle() {
    if (CanvasManager::instance && CanvasManager::instance->homeTitleUI)
        CanvasManager::instance->homeTitleUI->Show();
}
}  // namespace

// Handlers are hung only on windows that exist during this call; a window built afterwards has
// none until this runs again.
void GameWorldWindowsLink::InitGameUI(std::function<void()> before, std::function<void()> after) {
    settingBeforeAction = std::move(before);
    settingAfterAction = std::move(after);
    if (GameUI* ui = Display()) {
        // The members are passed without being moved from, so the link still holds usable
        // callbacks afterwards.
        ui->Init(settingBeforeAction, settingAfterAction);
        // Asks about the town's hold only, so a clock stopped by another holder does not count.
        // With no world the answer is false.
        ui->isTownHoldingClock = [] {
            const WorldManager* world = WorldManager::instance;
            return world && world->clockHolds.IsHeldBy(ClockHolds::Holder::Town);
        };
    }
    if (CanvasManager* shell = CanvasManager::instance; shell && shell->pauseUI)
        shell->pauseUI->titleAction = [] {
            // From the hidden story, its map goes before the town comes back. No day was played there:
            // the town loaded behind the title stays as it is, rather than being read again (which
            // would draw a new run's rainy days afresh).
            HiddenStoryManager* hidden = HiddenStoryManager::instance;
            // Read before LeaveHiddenStory(), so that it tells where the player was when the title
            // was chosen.
            const bool fromHiddenStory = hidden && hidden->IsActive();
            if (hidden) hidden->LeaveHiddenStory();
            if (WorldManager* world = WorldManager::instance) {
                // Taken before LeaveToTitle() and put back after it, but only when coming from the
                // hidden story. On leaving an ordinary day, whatever LeaveToTitle() does to the
                // flag stands.
                const bool wasLoaded = world->isLoadedData;
                world->LeaveToTitle();
                if (fromHiddenStory) world->IsLoadedData(wasLoaded);
            }
            // The characters' object is back on show for the title's backdrop.
            if (NpcManager::instance) NpcManager::instance->gameObject()->SetActive(true);
            ShowTitle();
        };
    if (CanvasManager* shell = CanvasManager::instance; shell && shell->npcLikeListUI)
        if (GameUI* ui = Display())
            ui->openNpcList = [](Callback after) {
                // The window is looked up again here, as the check made while wiring says nothing
                // about the moment the list is opened.
                if (CanvasManager* s = CanvasManager::instance; s && s->npcLikeListUI) {
                    s->npcLikeListUI->Init(std::move(after));
                    s->npcLikeListUI->Show();
                }
            };
    if (CanvasManager* shell = CanvasManager::instance; shell && shell->settingUI) {
        // The world's cat and the hidden story's cat each have a joystick state, so both are
        // updated, whichever of them is present.
        shell->settingUI->controlModeChanged = [] {
            if (WorldManager::instance && WorldManager::instance->Player())
                WorldManager::instance->Player()->UpdateEnableJoystick();
            if (HiddenStoryManager::instance && HiddenStoryManager::instance->hiddenStoryPlayer)
                HiddenStoryManager::instance->hiddenStoryPlayer->UpdateEnableJoystick();
        };
        if (GameUI* ui = Display())
            ui->openSettings = [](Callback after) {
                if (CanvasManager* s = CanvasManager::instance; s && s->settingUI) {
                    s->settingUI->Init(std::move(after));
                    s->settingUI->Show();
                }
            };
    }
}

void GameWorldWindowsLink::UpdateTimeSlider(float fraction) {
    if (GameUI* ui = Display()) ui->UpdateTimeSlider(fraction, 1);
}
void GameWorldWindowsLink::UpdateDay(const std::string& remaining) {
    if (GameUI* ui = Display()) ui->UpdateDay(remaining);
}
void GameWorldWindowsLink::ShowGameUI() {
    if (GameUI* ui = Display()) ui->Show();
}

void GameWorldWindowsLink::ShowToast(const std::string& localizationId) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->toastPopUpUI) return;
    // Without the localization manager the id itself is shown, so the message is still noticeable.
    const std::string text = LocalizationManager::instance
                                 ? LocalizationManager::instance->GetLocalizedValue(localizationId)
                                 : localizationId;
    shell->toastPopUpUI->Show();
    shell->toastPopUpUI->Init(text);
}

void GameWorldWindowsLink::FadeOut(std::function<void()> atCover) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->fadeInFadeOutUI) {
        // The step runs before FadeOut returns, so callers cannot count on it coming later. The
        // test is needed because calling an empty std::function throws.
        if (atCover) atCover();
        return;
    }
    shell->fadeInFadeOutUI->Show();
    shell->fadeInFadeOutUI->Init(std::move(atCover));
}

void GameWorldWindowsLink::ShowSleepUI(int day, WorldDateTime waitTime) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->sleepUI) return;
    // Both actions are set before the window is shown, so its buttons have them from the start.
    shell->sleepUI->startNextMorning = [] {
        if (WorldManager::instance) WorldManager::instance->GameStart();
    };
    shell->sleepUI->showTitle = [] { ShowTitle(); };
    shell->sleepUI->Show();
    shell->sleepUI->Init(day, waitTime);
}

void GameWorldWindowsLink::HideInterfaceUI() {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell) return;
    // The windows registered with a hide position (ShellWindowCatalog), lowest first. The full order:
    // savePointUpgradeUI 100, dialogueUI 200, dialogueFavorUI 300, dialogueEffectUI 400,
    // dialogueSelectUI 500, dialoguePresentUI 600, dialogueBackgroundUI 700, itemUsePopUpUI 800,
    // toastPopUpUI 900, settingUI 1000, underAttackUI 1100, npcLikeListUI 1200, popUpUI 1300, gameUI
    // 1400, joystickUI 1500, the two achievement windows 1600 and 1700, tutorialGuideUI 1800,
    // tutorialPopUpUI 1900, hiddenStoryGameUI 2000.
    shell->HideInterfaceWindows();
}

void GameWorldWindowsLink::ShowSaveFailed(const std::string& reason) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->alertUI) return;
    std::string text = LocalizationManager::instance
                           ? LocalizationManager::instance->GetLocalizedValue(SAVE_FAILED_NOTICE)
                           : std::string(SAVE_FAILED_NOTICE);
    // Only the first "{0}" is replaced, and 3 is its length. With the reason "disk full", "Not
    // saved: {0}" becomes "Not saved: disk full". A text with no placeholder, such as the bare id
    // used without localization, gets the reason on a new line, so it is not lost.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, reason);
    else
        text += "\n" + reason;
    shell->alertUI->Show();
    shell->alertUI->Init(text, DoNothing());
}

}  // namespace game
