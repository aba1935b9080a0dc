#pragma once
// The backdrop behind the dialogue windows: a dim layer that keeps taps off the town, and the speaking
// character's portrait (a 600 x 600 bust standing on the conversation card). The portrait always
// follows the character's current like level; anything that is not a character (the cat) hides it.
#include <memory>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/dialogue/DialogueArt.h"
#include "game/shell/ShellWindow.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
}

namespace game {

class DialogueNpcLink;

class DialogueBackgroundUI : public ShellWindow {
  public:
    // Partners (not owned; may stay null): the characters behind the conversation.
    struct Links {
        DialogueNpcLink* npc = nullptr;
    };
    Links links;

    static constexpr const char* STATE_SHAKE = "dialoguebackground_shake";
    static constexpr const char* STATE_IDLE = "dialoguebackground_idle";

    // Builds the hidden window "dialogueBackgroundUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const DialogueArt& art);

    DialogueBackgroundUI() : ShellWindow(BackKeyRule::Leave) {}

    // Shows the portrait of the character under `npcId` in NpcPool, hides it for anyone else (and for
    // a portrait picture GameData does not hold). `likeLevel` is not used.
    void SetPortrait(const std::string& npcId, int likeLevel);
    // The portrait reels, and the phone vibrates when vibration is on in the settings.
    void PlayPortraitShakeAni();
    void PlayPortraitIdleAni();

    engine::ui::Image* portrait = nullptr;
    engine::Animator* animator() const { return animator_; }

  protected:
    void SetUp() override;

  private:
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
