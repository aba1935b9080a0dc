#pragma once
// The favour window: plays the character's answer to a favour (see DialogueLinePlayer) with the liking
// after the favour's change. At the end it restarts the world clock and the cat and closes this window
// and the portrait backdrop. A refusal shakes the card ("favor_dialoguewindow_shake") until the
// character's fist routine settles it ("favor_dialoguewindow_idle").
#include <memory>
#include <string>
#include <vector>

#include "game/dialogue/DialogueLinePlayer.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace game {

class DialogueNpcLink;

class DialogueFavorUI : public DialogueLinePlayer {
  public:
    // Partners (not owned; may stay null): the characters behind the conversation.
    struct Links {
        DialogueNpcLink* npc = nullptr;
    };
    Links links;

    static constexpr const char* STATE_SHAKE = "favor_dialoguewindow_shake";
    static constexpr const char* STATE_IDLE = "favor_dialoguewindow_idle";

    // Builds the hidden window "dialogueFavorUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const DialogueArt& art);

    // Takes the character's Id, LikeLevel and LikeExp as they are now. The caller shows the window first.
    template <class Character>
    void SetDialogue(std::vector<std::string> dialogueList, const Character& npc) {
        SetDialogue(std::move(dialogueList), npc.Id, npc.LikeLevel, npc.LikeExp);
    }
    void SetDialogue(std::vector<std::string> dialogueList, std::string npcId, int likeLevel, int likeExp);

    void PlayWindowShakeAni();
    void PlayWindowIdleAni();
    engine::Animator* animator() const { return animator_; }

  protected:
    void SetUp() override;
    void LinesEnded() override;

  private:
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
