/*
 * Passes sound events from an animation on to the SoundManager. Awake registers a handler with the
 * Animator, each event's string then goes to PlaySingle as a clip name, and OnDestroy takes the
 * handler back.
 */
#include "game/sound/AudioAnimationEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/sound/SoundManager.h"

namespace game {

void AudioAnimationEvent::Awake() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
        // The handler captures this, so it must not outlive the component; handle_ is kept for
        // unregistering and stays -1 when there is no Animator.
        handle_ = animator->RegisterEvent(
            EVENT_NAME, [this](const engine::AnimationEvent& ev) { PlaySingle(ev.stringParameter); });
    }
}

void AudioAnimationEvent::OnDestroy() {
    // An Animator already going with the object is no longer found, and then nothing calls us anyway.
    if (handle_ < 0) return;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->UnregisterEvent(handle_);
    handle_ = -1;
}

void AudioAnimationEvent::PlaySingle(const std::string& soundFileName) {
    if (!SoundManager::instance || !GameData::instance) return;
    if (const AudioClipPtr* clip = GameData::instance->AudioClipFileDic().Find(soundFileName)) {
        SoundManager::instance->PlaySingle(clip->get());
    }
}

}  // namespace game
