#pragma once
// The quit prompt of the title screen. Quit ends the application (the platform's quit: the main loop
// stops after this frame); exit and the back key only hide the prompt.
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class ApplicaitonQuitUI : public ShellWindow {
  public:
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    ApplicaitonQuitUI() : ShellWindow(BackKeyRule::Dismiss) {}

    void OnExitButton();  // hide
    void OnQuitButton();  // quit the application

    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* quitButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* contentsText = nullptr;
    engine::ui::Text* quitButtonText = nullptr;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }
};

}  // namespace game
