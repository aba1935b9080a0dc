#pragma once
// The conversation with the upgrade character: lines typed one Unicode character at a time (real
// time, so it types while the game is paused), a skip button that shows the line at once, a next
// button, and on the last line of a select conversation the exit and give buttons. It never binds the
// back key: while it is shown the key does what the screen below set.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Image;
}

namespace game {

class SavePointUpgradeUI : public ShellWindow {
  public:
    static constexpr const char* ROUTINE_TYPING = "Typing";
    static constexpr const char* SPEAKER_TEXT = "SAVE_POINT_UPGRADE_UI_SPEAKER";
    static constexpr const char* EXIT_TEXT = "SAVE_POINT_UPGRADE_UI_EXIT";
    static constexpr const char* GIVE_TEXT = "SAVE_POINT_UPGRADE_UI_GIVE";

    // Builds the hidden window "savePointUpgradeUI" under `container`, this component on its root.
    // `nextIcon` is the continue marker (null: a plain mark).
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art,
                                     engine::PicturePtr nextIcon = nullptr);

    SavePointUpgradeUI() : ShellWindow(BackKeyRule::Leave) {}

    // Starts showing `dialogues` (already localised) from the first line. With `isSelect` the last
    // line stays up with the exit and give buttons; otherwise reading past it runs `exitAction`.
    void Init(std::vector<std::string> dialogues, bool isSelect, Callback exitAction, Callback giveAction);

    void NextButtonEvent();
    void SkipButtonEvent();
    void ExitButtonEvent();
    void GiveButtonEvent();
    void ExitAction(Callback action) { exitAction = std::move(action); }  // write-only property

    engine::ui::Text* dialogueText = nullptr;
    engine::ui::Text* speakerText = nullptr;
    engine::ui::Text* exitButtonText = nullptr;
    engine::ui::Text* giveButtonText = nullptr;
    engine::ui::Image* nextImage = nullptr;
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* skipButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* giveButton = nullptr;
    float typingInterval = 0.1f;  // real seconds per typed character

  protected:
    void SetUp() override;
    void ApplyTexts() override;

  private:
    engine::Routine Typing();
    void ShowNext(bool shown);  // the next button and marker together
    static void SetShown(engine::ui::Button* button, bool shown);

    std::vector<std::string> dialogues;
    int count = -1;
    std::string contents;
    bool isSelect = false;
    Callback exitAction = DoNothing();
    Callback giveAction = DoNothing();
};

}  // namespace game
