#pragma once
// The control choice, offered once per installation before the first start: joystick or touch. Either
// choice clicks, gives the back key back, stores IS_ENABLE_JOYSTICK and flushes, has the cat re-read its
// control mode, then runs the opener's exit action; the start flow hides the window behind its fade.
// Shown, the back key picks the joystick (a screen's own).
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class SelectControlUI : public ShellWindow {
  public:
    // Builds the hidden window "selectControlUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    SelectControlUI() : ShellWindow(BackKeyRule::Screen) {}

    void Init(Callback exitCallback);  // what runs after the choice
    void OnJoystickButton();
    void OnTouchButton();

    engine::ui::Button* joysitckButton = nullptr;
    engine::ui::Button* touchButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* joystickButtonText = nullptr;
    engine::ui::Text* touchButtonText = nullptr;
    engine::ui::Text* tipText = nullptr;
    Callback exitAction = DoNothing();

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnJoystickButton(); };
    }

  private:
    void Choose(bool joystick);
};

}  // namespace game
