#pragma once
// The help book, opened from the title: the explanation pages one at a time, turned with the previous
// and next arrows (no previous arrow on the first page, no next arrow on the last), and an exit. Every
// showing opens at the first page; the back key is its exit while it is shown. Exit clicks and runs
// the exit action Init gave, which by default hides the book; hidden by any path, the back key goes
// back to what it did before.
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

class TutorialUI : public ShellWindow {
  public:
    static constexpr int PAGE_COUNT = TutorialArt::PAGE_COUNT;

    // Builds the hidden window "tutorialUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& shellArt,
                                     const TutorialArt& art);

    TutorialUI() : ShellWindow(BackKeyRule::Dismiss) {}

    // What the exit runs (empty: hide the book).
    void Init(Callback exitAction);
    void OnPrevButton();
    void OnNextButton();
    void OnExitButton();

    engine::ui::Button* prevButton = nullptr;
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    std::array<engine::GameObject*, PAGE_COUNT> pages{};
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* pageNumberText = nullptr;  // "2 / 5"
    TutorialPageTexts texts;                     // p1LifeText ... p5WarningText
    int pageIndex() const { return pageIndex_; }

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    void OnShown() override;  // the first page
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }

  private:
    void ShowPage(int index);
    Callback exitAction_;
    int pageIndex_ = 0;
};

}  // namespace game
