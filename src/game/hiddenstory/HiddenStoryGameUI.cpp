/*
 * Builds two round buttons in the top right corner and ties their use to one flag,
 * isActiveHiddenStoryGameUI. SetUp clears the flag and hooks the clicks, and LateUpdate copies the
 * flag to the buttons. Both handlers test it again, because the back key and the application's
 * pause reach OnPauseButton without going through a button. A handler that passes its tests plays
 * the click, runs beforeWindow, and only then sets up and shows its window.
 */
#include "game/hiddenstory/HiddenStoryGameUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/hud/HudLook.h"
#include "game/settings/SettingUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/PauseUI.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* HiddenStoryGameUI::Build(const UiBuilder& container, const HudArt& art) {
    UiBuilder root = container.Empty("hiddenStoryGameUI");
    root.Stretch().Hidden();
    // Where the play display has them: pause at the corner, settings beside it.
    UiBuilder pause = HudLook::RoundButton(root, "pauseButton", art, art.pauseIcon, 120);
    pause.Anchor(anchor::TopRight).Size(120, 120).Pos(-24, -24);
    UiBuilder settings = HudLook::RoundButton(root, "settingsButton", art, art.settingsIcon, 120);
    // The 136 is the button's width of 120 plus a gap of 16, so this one stands at x = -160, left
    // of the pause button at -24.
    settings.Anchor(anchor::TopRight).Size(120, 120).Pos(-24 - 136, -24);

    auto* ui = root.object()->AddComponent<HiddenStoryGameUI>();
    ui->pauseButton = pause.Get<engine::ui::Button>();
    ui->settingsButton = settings.Get<engine::ui::Button>();
    return root.object();
}

void HiddenStoryGameUI::SetUp() {
    isActiveHiddenStoryGameUI = false;
    Hook(pauseButton, [this] { OnPauseButton(); });
    Hook(settingsButton, [this] { OnSettingsButton(); });
    // Applies the cleared flag at once, so the buttons do not answer before the first regular
    // LateUpdate.
    LateUpdate();
}

void HiddenStoryGameUI::LateUpdate() {
    for (engine::ui::Button* b : {pauseButton, settingsButton})
        if (b) b->interactable = isActiveHiddenStoryGameUI;
}

void HiddenStoryGameUI::OnPauseButton() {
    if (!isActiveHiddenStoryGameUI) return;
    CanvasManager* shell = CanvasManager::instance;
    // Tested before beforeWindow runs: with the cat held and no window opened, no closing callback
    // would let it go again.
    if (!shell || !shell->pauseUI) return;
    PlayButtonSound();
    RunCallback(beforeWindow);
    shell->pauseUI->Init(afterWindow);
    shell->pauseUI->Show();
}

void HiddenStoryGameUI::OnSettingsButton() {
    if (!isActiveHiddenStoryGameUI) return;
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->settingUI) return;
    PlayButtonSound();
    RunCallback(beforeWindow);
    shell->settingUI->Init(afterWindow);
    shell->settingUI->Show();
}

void HiddenStoryGameUI::OnApplicationPause(bool paused) {
    // The flag tested in OnPauseButton tells that the cat has started, not that the display is on
    // screen, so IsShown is asked here as well.
    if (paused && IsShown()) OnPauseButton();
}

}  // namespace game
