#pragma once
// The tutorial's pop-up: one explanation page (life, hunger and days after the first use of an item;
// the conversation's choices and the fist after the first present) over the game and its dialogue
// windows, with an OK button. The back key is its exit while it is shown. Exit clicks, hides the
// pop-up (the back key goes back to what it did before) and runs the exit action.
#include <array>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"
#include "game/tutorial/TutorialArt.h"
#include "game/tutorial/TutorialPages.h"

namespace engine {
class GameObject;
}

namespace game {

class TutorialPopUpUI : public ShellWindow {
  public:
    static constexpr int PAGE_COUNT = 2;
    // The help book's pages these two are: the status page and the conversation page.
    static constexpr std::array<int, PAGE_COUNT> BOOK_PAGES = {0, 3};

    // Builds the hidden window "tutorialPopUpUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& shellArt,
                                     const TutorialArt& art);

    TutorialPopUpUI() : ShellWindow(BackKeyRule::Dismiss) {}

    // Keeps `exitAction` and shows page `index` alone (an index out of range shows the first page).
    void Init(Callback exitAction, int index);
    void OnExitButton();  // click, hide, exitAction

    std::array<engine::GameObject*, PAGE_COUNT> pages{};
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* exitButtonText = nullptr;
    TutorialPageTexts texts;  // p1LifeText ... p4FistText
    int pageIndex() const { return pageIndex_; }

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }

  private:
    Callback exitAction_ = DoNothing();
    int pageIndex_ = 0;
};

}  // namespace game
