#pragma once
// The ending collection: one row per ending of the table, in table order, each locked until reached,
// a reached one replaying its ending. Opened by showing it; closed by its exit button or the back key
// (a screen's own: shown, the key does what the exit button does). What the exit leads to is the
// opener's: `exitAction` runs after the collection is hidden, and its back-key action follows it.
#include <string>
#include <vector>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellWindow.h"

namespace game {

class EndingButtonUI;

class EndingCollectionUI : public ShellWindow {
  public:
    static constexpr const char* TITLE_TEXT = "ENDING_COLLECTION_UI_TITLE";
    static constexpr const char* EXIT_TEXT = "ENDING_COLLECTION_UI_EXIT";

    // Builds the hidden window "endingCollectionUI" filling `container`; its rows are made on its first show,
    // one per row of the ending table.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container);

    EndingCollectionUI() : ShellWindow(BackKeyRule::Screen) {}

    void ExitButtonEvent();  // click, hide, the opener's exitAction (and back key)

    engine::ui::Button* exitButton = nullptr;
    engine::ui::Text* exitButtonText = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::GameObject* buttonContent = nullptr;    // the scrolling list the rows stand in
    std::vector<EndingButtonUI*> endingButtonList;  // one per ending row, table order
    // Where the exit leads (hidden already); also the back-key action after it. Set by the opener.
    Callback exitAction = DoNothing();

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { ExitButtonEvent(); };
    }
    void OnShown() override;  // every row as reached or locked now

  private:
    // The rows of the table as it stands when shown (the tables load after the shell is built).
    void EnsureRows();
    static void Replay(const std::string& endingId);

    engine::ui::Theme theme_;
};

}  // namespace game
