#pragma once
// The line player the conversation, favour and present windows share: one dialogue line at a time,
// typed by Unicode character with a real-time pause after each (so a stopped game still types), the
// speaker's name, the character's like gauge and a continue marker. Each line alternates between
// typing (skipButoon shown: finishes the line at once) and waiting (nextButton and nextImage shown:
// the next line). When the lines run out the window's own end applies (LinesEnded).
//
// The portrait behind follows each line's speaker; a line spoken by the cat ("PLAYER") hides the heart,
// the gauge's fill and the portrait. The like level and experience shown are those handed in.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/DialogueItem.h"
#include "game/dialogue/DialogueArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class DialogueLinePlayer : public ShellWindow {
  public:
    static constexpr const char* SPEAKER_PLAYER = "PLAYER";
    static constexpr const char* ROUTINE_APPEND_CONTENTS = "AppendContents";

    DialogueLinePlayer() : ShellWindow(BackKeyRule::Leave) {}

    // Plays the next line, or applies the window's end after the last. Bound to nextButton.
    void NextButtonEvent();
    // Stops the typing and shows the whole line and the continue marker. Bound to skipButoon.
    void SkipButtonEvent();
    // The typing routine (started and stopped under ROUTINE_APPEND_CONTENTS).
    engine::Routine AppendContents();

    // Widgets, named after these fields under the window's root.
    engine::ui::Text* dialogueText = nullptr;
    engine::ui::Text* speakerText = nullptr;
    engine::ui::Text* likeLevelText = nullptr;
    engine::ui::Image* dialogueWindowImage = nullptr;
    engine::ui::Image* nextImage = nullptr;
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* skipButoon = nullptr;
    float typingInterval = 0.1f;           // seconds of real time after each typed character, at normal speed
    engine::ui::Slider* slider = nullptr;  // the like gauge, 0 to 1
    engine::GameObject* heartImage = nullptr;
    engine::GameObject* fillArea = nullptr;

    // The conversation as handed in.
    std::vector<std::string> dialogueList;
    int count = -1;        // index of the current line; -1 before the first
    std::string contents;  // localized text of the current line
    std::string npcId;
    int npcLikeLevel = 0, npcLikeExp = 0;
    int npcLikeMaxExp = 0;  // SystemItem's, read at each line
    bool isSelectDialogue = false;
    DialogueItem dialogueItem;  // record of the current line

    // Builds the shared layout under a hidden root named `name` filling `container`, and returns the
    // root; `Bind` then fills a player's widget fields from it.
    static engine::ui::UiBuilder BuildLayout(const engine::ui::UiBuilder& container, std::string name,
                                             const DialogueArt& art);
    void Bind(const engine::ui::UiBuilder& root);

  protected:
    // Stores the conversation and plays its first line.
    void Begin(std::vector<std::string> lines, std::string id, int likeLevel, int likeExp);
    // The lines are over.
    virtual void LinesEnded() = 0;
    void SetUp() override;

    // Shows the continue marker and hides skip (or the reverse).
    void ShowNext(bool next);

  private:
    void ShowGauge();
};

}  // namespace game
