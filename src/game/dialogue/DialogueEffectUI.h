#pragma once
// The overlay for a character's reaction: a heart for a welcome present or favour, a frown for a bad
// present, a fist when the character hits the cat. Each Play shows the overlay and its picture and
// pops it in; the character hides the picture and the overlay again (1.2 s later). It never takes
// the pointer.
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

class DialogueEffectUI : public ShellWindow {
  public:
    static constexpr const char* STATE_HEART_UP = "dialogueeffect_heart_up";
    static constexpr const char* STATE_BAD_UP = "dialogueeffect_bad_up";
    static constexpr const char* STATE_FIST_UP = "dialogueeffect_fist_up";

    // Builds the hidden window "dialogueEffectUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const DialogueArt& art);

    DialogueEffectUI() : ShellWindow(BackKeyRule::Leave) {}

    void PlayHeartUpAni();
    void PlayBadUpAni();
    void PlayFistUpAni();

    engine::GameObject* heartImage = nullptr;  // hidden until played
    engine::GameObject* badImage = nullptr;
    engine::GameObject* fistImage = nullptr;
    engine::ui::Image* dialogueWindowImage = nullptr;  // the overlay's own layer, see-through
    engine::Animator* animator() const { return animator_; }

  protected:
    void SetUp() override;

  private:
    void Play(engine::GameObject* image, const char* state);
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
