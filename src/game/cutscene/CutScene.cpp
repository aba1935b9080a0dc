/*
 * Runs one cut-scene as a loop between the animator and the dialogue window. Awake hooks the
 * timeline's events to the methods below, and OnEnable resets the play each time the object is
 * shown. An event then asks for a line, the window calls back when that line is closed, and the
 * callback either raises "index" or asks for the next line. playing_ gates the loop: the event
 * handlers and the line callbacks check it first, so clearing it in StopPlay is enough to end the
 * play.
 */
#include "game/cutscene/CutScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/cutscene/CutSceneDialogueUI.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/shell/CanvasManager.h"
#include "game/sound/SoundManager.h"

namespace game {

namespace {
// Null without GameData or for a name the dictionary lacks; otherwise borrowed from the
// dictionary's own pointer, so callers must not delete it.
const engine::AudioClip* Clip(const std::string& name) {
    if (!GameData::instance) return nullptr;
    const AudioClipPtr* clip = GameData::instance->AudioClipFileDic().Find(name);
    return clip ? clip->get() : nullptr;
}
}  // namespace

void CutScene::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    animator->RegisterEvent("ShowDialogue", [this](const engine::AnimationEvent&) { ShowDialogue(); });
    animator->RegisterEvent("EndCutScene", [this](const engine::AnimationEvent&) { EndCutScene(); });
    animator->RegisterEvent("PlaySingle",
                            [this](const engine::AnimationEvent& e) { PlaySingle(e.stringParameter); });
    animator->RegisterEvent("PlayBGM",
                            [this](const engine::AnimationEvent& e) { PlayBGM(e.stringParameter); });
    animator->RegisterEvent("StopBGM", [this](const engine::AnimationEvent&) { StopBGM(); });
}

void CutScene::OnEnable() {
    cutSceneDialougeIds =
        manager ? manager->CutSceneItem().cutSceneDialogueIdList : std::vector<std::string>{};
    count = 0;
    playing_ = true;
    if (animator) {
        // "index" outlives a hide; the default section starts afresh by itself when the object shows.
        animator->SetInteger(ANIMATOR_INDEX, 0);
        // StopPlay leaves the speed at 0, so without this a second play would stay frozen.
        animator->SetSpeed(1);
    }
    // The mutes are set before the sources start, so a switched-off one is not heard even briefly.
    ApplySoundSettings();
    for (auto* list : {&bgmSources, &sfxSources})
        for (engine::AudioChannel* source : *list) source->Play();
}

void CutScene::ApplySoundSettings() {
    const bool music = SecureStore::GetNonSecBool(SecureStore::Keys::IS_ENABLE_BGM, true);
    const bool effects = SecureStore::GetNonSecBool(SecureStore::Keys::IS_ENABLE_SFX, true);
    for (engine::AudioChannel* source : bgmSources) source->SetMute(!music);
    for (engine::AudioChannel* source : sfxSources) source->SetMute(!effects);
}

void CutScene::ShowDialogue() {
    if (!playing_ || count >= static_cast<int>(cutSceneDialougeIds.size())) return;
    CutSceneDialogueUI* window =
        CanvasManager::instance ? CanvasManager::instance->cutSceneDialogueUI : nullptr;
    const CutSceneDialogueItem* line =
        GameData::instance ? GameData::instance->CutSceneDialogueDic().Find(cutSceneDialougeIds[count])
                           : nullptr;
    if (!window || !line) {
        // Nothing to show it in, or a line the table lacks (the content check refuses this): pass it
        // as if read, so the timeline is never left waiting for a close that cannot come.
        count += 1;
        // Only a line that was found can ask for the index to move. A missing one goes on to the
        // next line, and the recursion ends at the latest when count reaches the list's size.
        if (line && line->isAnimationIndexInc && animator)
            animator->SetInteger(ANIMATOR_INDEX, animator->GetInteger(ANIMATOR_INDEX) + 1);
        else
            ShowDialogue();
        return;
    }
    window->Show();
    Callback endAction;
    if (line->isAnimationIndexInc) {
        // Fixed when the line opens: with "index" at 2 now, closing it sets 3, whatever the
        // animator holds by then.
        const int next = AnimatorIndex() + 1;
        endAction = [this, next] {
            if (!playing_) return;
            count += 1;
            if (animator) animator->SetInteger(ANIMATOR_INDEX, next);
        };
    } else {
        endAction = [this] {
            if (!playing_) return;
            count += 1;
            ShowDialogue();
        };
    }
    // The window keeps this action until the line is closed, and it captures `this`, so it is tied
    // to this object through Guarded.
    window->Init(*line, engine::Guarded(this, std::move(endAction)));
}

void CutScene::EndCutScene() {
    if (!playing_) return;
    if (manager)
        manager->EndCutScene();
    else
        StopPlay();
}

void CutScene::StopPlay() {
    playing_ = false;
    if (animator) animator->SetSpeed(0);
}

int CutScene::AnimatorIndex() const {
    return animator ? animator->GetInteger(ANIMATOR_INDEX) : 0;
}

void CutScene::PlaySingle(const std::string& audioClipFileName) {
    if (playing_ && SoundManager::instance) SoundManager::instance->PlaySingle(Clip(audioClipFileName));
}

void CutScene::PlayBGM(const std::string& audioClipFileName) {
    if (!playing_ || !SoundManager::instance) return;
    // An unknown name leaves the background music as it is.
    if (const engine::AudioClip* clip = Clip(audioClipFileName)) SoundManager::instance->PlayBackground(clip);
}

void CutScene::StopBGM() {
    if (playing_ && SoundManager::instance) SoundManager::instance->StopBackground();
}

}  // namespace game
