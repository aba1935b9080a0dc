#pragma once
// The red flash round the screen's edge when the cat is hit (by a car, or a character's punch). It
// never takes the pointer and leaves the back key alone; the cat's own timer returns it to rest.
#include <memory>

#include "engine/ui/UiBuilder.h"
#include "game/hud/HudArt.h"
#include "game/shell/ShellWindow.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace game {

class UnderAttackUI : public ShellWindow {
  public:
    static constexpr const char* STATE_UNDERATTACK_PLAY = "underattack_play";
    static constexpr const char* STATE_UNDERATTACK_IDLE = "underattack_idle";

    // Builds the hidden window "underAttackUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const HudArt& art);
    // "underattack_idle" (nothing shown) and "underattack_play" (the edge pulses, looping).
    static std::shared_ptr<const engine::AnimatorController> Controller();

    UnderAttackUI() : ShellWindow(BackKeyRule::Leave) {}

    void PlayUnderAttackAni();      // shows the flash and plays it
    void PlayUnderAttackIdleAni();  // shown: back to rest and hidden; hidden: nothing

    engine::Animator* animator() const { return animator_; }

  protected:
    void SetUp() override;

  private:
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
