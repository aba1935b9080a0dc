#pragma once
// The animation controllers of the dialogue windows, written here rather than shipped as files because
// the window code names their states. Every clip moves scale only: the windows' layout offsets stay
// as built, so the portrait fit of a phone screen keeps working under them.
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace game {

class DialogueAnimations {
  public:
    // "<prefix>_dialoguewindow_shake" (the card jolts, looping) and "<prefix>_dialoguewindow_idle" (at
    // rest, the default), on the child "dialogueWindowImage".
    static std::shared_ptr<const engine::AnimatorController> Window(const std::string& prefix);
    // "dialoguebackground_shake" (the portrait reels, looping) and "dialoguebackground_idle", on "portrait".
    static std::shared_ptr<const engine::AnimatorController> Background();
    // "dialogueeffect_idle" and "dialogueeffect_heart_up", "dialogueeffect_bad_up",
    // "dialogueeffect_fist_up": the picture pops in and then bobs, on "heartImage", "badImage", "fistImage".
    static std::shared_ptr<const engine::AnimatorController> Effect();
};

}  // namespace game
