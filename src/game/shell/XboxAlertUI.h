#pragma once
// A notice with one exit button (a tick, no label): the locked hidden story on the title screen. The
// exit button (and the back key) hides the window first, then runs the callback.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class XboxAlertUI : public ShellWindow {
  public:
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    XboxAlertUI() : ShellWindow(BackKeyRule::Dismiss) {}

    void Init(std::string contents, Callback exitCallback);  // contents already localised
    void OnExitButton();                                     // hide, then exitButtonAction

    engine::ui::Text* contetnsText = nullptr;
    engine::ui::Button* exitButton = nullptr;

  protected:
    void SetUp() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }

  private:
    Callback exitButtonAction = DoNothing();
};

}  // namespace game
