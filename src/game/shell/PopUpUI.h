#pragma once
// The two-button prompt: a message, an OK button with a caller-supplied label and an exit button
// labelled "POP_UP_NO". Both buttons play the click, run their callback and hide the window; the back
// key runs the exit button's handler. Both callbacks do nothing until Init.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class PopUpUI : public ShellWindow {
  public:
    // Builds the hidden window "popUpUI" under `container`, this component on its root.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    PopUpUI() : ShellWindow(BackKeyRule::Dismiss) {}

    // Sets the message and the OK label (both already localised) and stores both callbacks. The OK
    // label holds until the next language change puts "POP_UP_OK" back.
    void Init(std::string contents, std::string okLabel, Callback exitCallback, Callback okCallback);

    void OnExitButton();  // sound, exitAction, hide
    void OnOkButton();    // sound, okAction, hide

    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* okButton = nullptr;
    engine::ui::Text* contentsText = nullptr;
    engine::ui::Text* okText = nullptr;
    engine::ui::Text* noText = nullptr;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }

  private:
    Callback exitAction = DoNothing();
    Callback okAction = DoNothing();
};

}  // namespace game
