#pragma once
// The pause window, opened by the in-game display's pause button and when the application goes to the
// background. Exit (and the back key) plays the click, runs the display's resume callback and hides
// the window. The title button leaves the day and returns to the title screen without running exit's
// callback; what the day gained since the cat last slept is dropped, because the next start reloads
// the stored state.
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class PauseUI : public ShellWindow {
  public:
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    PauseUI() : ShellWindow(BackKeyRule::Dismiss) {}

    void Init(Callback exitCallback);
    void OnExitButton();   // sound, exitAction, hide
    void OnTitleButton();  // the return-to-title sequence

    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* TitleButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* contentsText = nullptr;
    engine::ui::Text* titleButtonText = nullptr;
    // What leaving for the title does to play (the world's own steps) and then shows the title; set by
    // the world's windows link, empty while there is no world. It runs after this window is hidden, so
    // the title's back-key action is the one left current.
    Callback titleAction;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }

  private:
    Callback exitAction = DoNothing();
};

}  // namespace game
