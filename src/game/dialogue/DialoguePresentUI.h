#pragma once
// The present window: plays the character's answer to a present (see DialogueLinePlayer). At the end
// it runs the end callback it was given, then hides its skip button and itself; the callback decides
// about the backdrop, the clock and the cat. The fist shakes the card ("present_dialoguewindow_shake")
// until the character's routine settles it ("present_dialoguewindow_idle").
#include <string>
#include <vector>

#include "game/dialogue/DialogueLinePlayer.h"
#include "game/shell/Callback.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class DialoguePresentUI : public DialogueLinePlayer {
  public:
    static constexpr const char* STATE_SHAKE = "present_dialoguewindow_shake";
    static constexpr const char* STATE_IDLE = "present_dialoguewindow_idle";

    // Builds the hidden window "dialoguePresentUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const DialogueArt& art);

    // The caller shows the window first. A null callback counts as the do-nothing one.
    void SetDialogue(std::vector<std::string> dialogueList, std::string npcId, int likeLevel, int likeExp,
                     Callback dialogueEndAction);

    void PlayWindowShakeAni();
    void PlayWindowIdleAni();
    engine::Animator* animator() const { return animator_; }

  protected:
    void SetUp() override;
    void LinesEnded() override;

  private:
    Callback dialogueEndAction = DoNothing();
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
