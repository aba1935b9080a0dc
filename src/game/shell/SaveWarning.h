#pragma once
// A warning that the day is saved only when the cat sleeps. Its OK button runs the callback and leaves
// the window up: closing it is the callback's business. It never touches the back key. Built with the
// shell but held by no registry field; the automation driver reaches it as "saveWarning".
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class SaveWarning : public ShellWindow {
  public:
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    SaveWarning() : ShellWindow(BackKeyRule::Leave) {}

    void Init(Callback okCallback);
    void OnOkButton();  // okAction only

    engine::ui::Button* okButton = nullptr;
    engine::ui::Text* warningTitletext = nullptr;
    engine::ui::Text* warningContentsText = nullptr;
    engine::ui::Text* okText = nullptr;

  protected:
    void SetUp() override;
    void ApplyTexts() override;

  private:
    Callback okAction = DoNothing();
};

}  // namespace game
