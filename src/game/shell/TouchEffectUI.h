#pragma once
// A ring that plays wherever the screen is pressed, on windows and on the town alike. Always shown and
// drawn above everything; it never takes the pointer. A new press restarts the effect even while the
// last one is still playing.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace game {

class TouchEffectUI : public engine::Behaviour {
  public:
    static constexpr const char* PLAY_STATE = "Play";

    // Builds "touchEffectUI" filling `parent`, with the effect object "touchEffect" and its animator.
    static engine::GameObject* Build(const engine::ui::UiBuilder& parent, const ShellArt& art);
    // The effect's controller: "Idle" (nothing shown) and "Play" (the ring grows and fades).
    static std::shared_ptr<const engine::AnimatorController> Controller();

    void Awake() override;   // fetches the animator, parks the effect far off screen
    void Update() override;  // a press this frame restarts the effect at the pointer

    engine::GameObject* touchEffect = nullptr;

  private:
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
