#pragma once
// Asks what to do with the item the cat carries: eat it or drop it. A dismissible window: shown, the
// back key runs exit; hidden by any path, the key's earlier action is current again.
//   eat:  click, eatAction, hide;   drop: click, dropAction, hide;
//   exit (and the back key): exitAction, click, hide.
// The message is "ITME_USE_POP_UP_UI_CONTENTS" with every itemArgumentName replaced by the item's
// name; a language change refreshes the labels and the stored message, not the one on screen.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class ItemUsePopUpUI : public ShellWindow {
  public:
    // Builds the hidden window "itemUsePopUpUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    ItemUsePopUpUI() : ShellWindow(BackKeyRule::Dismiss) {}

    // `itemName` already localised. Callers show the window first.
    void Init(const std::string& itemName, Callback eatAction, Callback dropAction, Callback exitAction);
    void OnEatButton();
    void OnDropButton();
    void OnExitButton();

    engine::ui::Text* contentsText = nullptr;
    engine::ui::Button* eatButton = nullptr;
    engine::ui::Button* dropButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Text* eatText = nullptr;
    engine::ui::Text* dropText = nullptr;
    // The placeholder of the item's name in the message texts.
    std::string itemArgumentName = "%ITEM%";

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }

  private:
    Callback eatAction = DoNothing();
    Callback dropAction = DoNothing();
    Callback exitAction = DoNothing();
    std::string originalContents;
};

}  // namespace game
