#pragma once
// A notice with one OK button. OK (and the back key) hides the window first, then runs the callback.
// Part of the window set; the run-end notice (WorldManager) opens it.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class AlertUI : public ShellWindow {
  public:
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    AlertUI() : ShellWindow(BackKeyRule::Dismiss) {}

    void Init(std::string contents, Callback okCallback);  // contents already localised
    void OnOkButton();                                     // hide, then okButtonAction

    engine::ui::Text* contetnsText = nullptr;
    engine::ui::Text* okButtonText = nullptr;
    engine::ui::Button* okButton = nullptr;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnOkButton(); };
    }

  private:
    Callback okButtonAction = DoNothing();
};

}  // namespace game
