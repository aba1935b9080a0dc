#pragma once
// The hidden story's display: a settings and a pause button over the mode's map. A screen for the back
// key: shown, the key opens the pause window. The buttons answer once the mode's cat has started
// (isActiveHiddenStoryGameUI, set by HiddenStoryPlayer::GameStart); the application going to the
// background while the display is shown opens the pause window too.
//
// Each button clicks, runs beforeWindow (the cat holds still) and opens its window with afterWindow as
// the window's closing callback (the cat walks on), so no key or stick moves the cat under a window.
// The settings window's control-mode change reaches the mode's cat through the settings' own hook.
#include "engine/ui/UiBuilder.h"
#include "game/hud/HudArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class HiddenStoryGameUI : public ShellWindow {
  public:
    // Builds the hidden window "hiddenStoryGameUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const HudArt& art);

    HiddenStoryGameUI() : ShellWindow(BackKeyRule::Screen) {}

    void OnPauseButton();
    void OnSettingsButton();
    void OnApplicationPause(bool paused) override;
    // The buttons' look follows isActiveHiddenStoryGameUI.
    void LateUpdate() override;

    engine::ui::Button* settingsButton = nullptr;
    engine::ui::Button* pauseButton = nullptr;
    bool isActiveHiddenStoryGameUI = false;
    Callback beforeWindow = DoNothing();
    Callback afterWindow = DoNothing();

  protected:
    void SetUp() override;
    Callback BackKeyAction() override {
        return [this] { OnPauseButton(); };
    }
};

}  // namespace game
