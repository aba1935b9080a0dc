#pragma once
// The line window of a cut-scene: one line at a time, typed one Unicode character per step with a
// real-time pause after each (a stopped game still types), the speaker's name, and the portrait when
// the line names one. While typing, a tap anywhere (contentsSkipButton) shows the whole line; once it is
// all shown, a tap (contentsEndButton, with the contentsEndImage marker) closes it: the click, the
// window hides, then the line's end action runs.
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/CutSceneDialogueItem.h"
#include "game/dialogue/DialogueArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CutSceneDialogueUI : public ShellWindow {
  public:
    static constexpr const char* ROUTINE_APPEND_CONTENTS = "AppendContents";

    CutSceneDialogueUI() : ShellWindow(BackKeyRule::Leave) {}

    // Builds the hidden window "cutSceneDialogueUI" filling `container`, in the dialogue windows' look.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const DialogueArt& art);

    // Shows `cutSceneDialogueItem` and starts typing it; `contentsEndAction` runs when it is closed. The
    // caller shows the window first (showing it empties both texts).
    void Init(const CutSceneDialogueItem& cutSceneDialogueItem, Callback contentsEndAction);

    // Bound to contentsSkipButton: the whole line at once, and the close button.
    void FinishTyping();
    // Bound to contentsEndButton.
    void Close();
    // The typing routine (started and stopped under ROUTINE_APPEND_CONTENTS).
    engine::Routine AppendContents();

    // Widgets, named after these fields under the window's root.
    engine::ui::Text* contentsText = nullptr;
    engine::ui::Text* speakerText = nullptr;
    engine::ui::Button* contentsEndButton = nullptr;
    engine::ui::Button* contentsSkipButton = nullptr;
    engine::ui::Image* contentsEndImage = nullptr;
    engine::ui::Image* portraitImage = nullptr;

    Callback contentsEndAction;
    float typingInterval = 0.1f;  // seconds of real time after each typed character, at normal speed
    std::string contents;         // the whole localized line
    CutSceneDialogueItem cutSceneDialogueItem;

  protected:
    void SetUp() override;
    void OnShown() override;

  private:
    void ShowEnd(bool end);
};

}  // namespace game
