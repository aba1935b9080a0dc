#pragma once
// The yes-or-no confirmation with caller-supplied texts (the steal prompt). Unlike the other message
// windows it binds the back key to the no callback it holds when shown, and it gives the key back only
// from its own buttons: the back key therefore runs "no" (play resumes) and leaves the confirmation on
// screen, and pressing a button afterwards closes it as usual. Callers call Init before showing it.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class ConfirmPopUpUI : public ShellWindow {
  public:
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    ConfirmPopUpUI() : ShellWindow(BackKeyRule::Custom) {}

    // All three texts already localised.
    void Init(std::string contents, std::string yesLabel, std::string noLabel, Callback okCallback,
              Callback noCallback);

    void OnYesButton();  // okAction, SetPreviousAction, hide
    void OnNoButton();   // noAction, SetPreviousAction, hide

    engine::ui::Button* yesButton = nullptr;
    engine::ui::Button* noButton = nullptr;
    engine::ui::Text* contentsText = nullptr;
    engine::ui::Text* yesButtonText = nullptr;
    engine::ui::Text* noButtonText = nullptr;

  protected:
    void SetUp() override;
    void OnShown() override;

  private:
    void GiveBackKeyBack();
    Callback okAction = DoNothing();
    Callback noAction = DoNothing();
};

}  // namespace game
