#pragma once
// Lets an animation play a sound effect at a marked moment: an event named "PlaySingle" whose string
// argument is the clip's file name. Put it on the object that carries the Animator.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

class AudioAnimationEvent : public engine::Behaviour {
  public:
    static constexpr const char* EVENT_NAME = "PlaySingle";

    // Registers with the Animator on the same object, if there is one.
    void Awake() override;
    void OnDestroy() override;

    // Plays the clip GameData filed under `soundFileName` through SoundManager; nothing when either
    // is missing or no clip has that name.
    void PlaySingle(const std::string& soundFileName);

  private:
    int handle_ = -1;
};

}  // namespace game
