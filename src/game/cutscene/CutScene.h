#pragma once
// The component on each cut-scene object, driven by the scene's own timeline: at marked moments the
// timeline's events ask it for the next line (ShowDialogue), for sounds (PlaySingle, PlayBGM, StopBGM)
// or for the end (EndCutScene). A line that moves the timeline on (isAnimationIndexInc) raises the
// animator's "index" by one when it is closed; the others are followed at once by the next line.
//
// Every time the object is shown it starts a play: the manager's current record's lines from the
// first, "index" back to 0, the timeline running, and the sound switches of the settings applied to
// its own sources as they stand now, so a switch changed since the last play holds. Once the play has
// ended (skip or timeline), the timeline freezes where it is and further events and line closes do
// nothing: the picture waits, unchanged, for the caller's fade.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class AudioChannel;
}  // namespace engine

namespace game {

class CutSceneManager;

class CutScene : public engine::Behaviour {
  public:
    static constexpr const char* ANIMATOR_INDEX = "index";

    // --- set up with the object (not owned; components on its children) ---
    std::vector<engine::AudioChannel*> bgmSources;
    std::vector<engine::AudioChannel*> sfxSources;
    CutSceneManager* manager = nullptr;  // the manager that owns this object; may be null (no lines)

    // --- the current play ---
    engine::Animator* animator = nullptr;  // the object's own, fetched at Awake
    std::vector<std::string> cutSceneDialougeIds;
    int count = 0;  // index of the next line to show

    // Called by the timeline.
    void ShowDialogue();
    void EndCutScene();
    void PlaySingle(const std::string& audioClipFileName);
    void PlayBGM(const std::string& audioClipFileName);
    void StopBGM();

    // The manager ended the play: freeze the timeline and take no more requests from it.
    void StopPlay();
    bool IsPlaying() const { return playing_; }
    // The animator's "index" now (0 without an animator).
    int AnimatorIndex() const;

    void Awake() override;  // the animator, and the timeline's events hooked
    void OnEnable() override;

  private:
    void ApplySoundSettings();
    bool playing_ = false;
};

}  // namespace game
