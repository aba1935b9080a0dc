#pragma once
// The choice after an ordinary conversation: leave, ask a favour, or offer the held item.
//   leave:   click; restart the world clock and the cat; close the present, favour, conversation and
//            backdrop windows and this one;
//   favour:  click; close the present and conversation windows and this one; Npc::FavorDialogue;
//   present: click; close the favour and conversation windows and this one; Npc::PresentDialogue.
// The back key keeps what the display below set: the choice is made with the buttons.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/dialogue/DialogueArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class DialogueNpcLink;

class DialogueSelectUI : public ShellWindow {
  public:
    // Partners (not owned; may stay null): the characters behind the conversation.
    struct Links {
        DialogueNpcLink* npc = nullptr;
    };
    Links links;

    // Builds the hidden window "dialogueSelectUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const DialogueArt& art);

    DialogueSelectUI() : ShellWindow(BackKeyRule::Leave) {}

    // Stores both, shows the three buttons and the backdrop with the character's portrait. The caller
    // shows the window first.
    void SetSelectDialogue(std::string npcId, int likeLevel);
    void LeaveButtonEvent();
    void LikeButtonEvent();
    void PresentButtonEvent();

    engine::ui::Button* LeaveButton = nullptr;    // "DIALOGUE_SELECT_RUN"
    engine::ui::Button* LikeButton = nullptr;     // "DIALOGUE_SELECT_FAVOR"
    engine::ui::Button* PresentButton = nullptr;  // "DIALOGUE_SELECT_PRESENT"
    engine::ui::Text* LeaveButtonText = nullptr;
    engine::ui::Text* LikeButtonText = nullptr;
    engine::ui::Text* PresentButtonText = nullptr;
    std::string npcId;
    int likeLevel = 0;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
};

}  // namespace game
