#pragma once
// The conversation window: plays a character's lines (see DialogueLinePlayer). At the end, a
// conversation that offers the choice keeps its last line on screen behind the select window; any
// other restarts the world clock and the cat and closes this window and the portrait backdrop.
#include <string>
#include <vector>

#include "game/dialogue/DialogueLinePlayer.h"

namespace game {

class DialogueNpcLink;

class DialogueUI : public DialogueLinePlayer {
  public:
    // Partners (not owned; may stay null): the characters behind the conversation.
    struct Links {
        DialogueNpcLink* npc = nullptr;
    };
    Links links;

    // Builds the hidden window "dialogueUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const DialogueArt& art);

    // Stores the conversation and plays its first line. The caller shows the window first.
    void SetDialogue(std::vector<std::string> dialogueList, std::string npcId, int likeLevel, int likeExp,
                     bool isSelectDialogue);

  protected:
    void LinesEnded() override;
};

}  // namespace game
