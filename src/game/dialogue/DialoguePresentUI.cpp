/*
 * Plays the answer to a present on the shared line player and leaves what follows to the caller's
 * callback: LinesEnded runs it and hides this window, but neither resumes play nor hides the
 * backdrop itself.
 */
#include "game/dialogue/DialoguePresentUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/dialogue/DialogueAnimations.h"

namespace game {

engine::GameObject* DialoguePresentUI::Build(const engine::ui::UiBuilder& container, const DialogueArt& art) {
    engine::ui::UiBuilder root = BuildLayout(container, "dialoguePresentUI", art);
    root.object()->AddComponent<engine::Animator>(DialogueAnimations::Window("present"));
    root.object()->AddComponent<DialoguePresentUI>()->Bind(root);
    return root.object();
}

void DialoguePresentUI::SetUp() {
    DialogueLinePlayer::SetUp();
    animator_ = gameObject()->GetComponent<engine::Animator>();
}

void DialoguePresentUI::SetDialogue(std::vector<std::string> lines, std::string id, int likeLevel,
                                    int likeExp, Callback endAction) {
    isSelectDialogue = false;
    // Stored before Begin, since an empty list runs LinesEnded inside that call; an empty callback
    // becomes DoNothing.
    dialogueEndAction = endAction ? std::move(endAction) : DoNothing();
    Begin(std::move(lines), std::move(id), likeLevel, likeExp);
}

void DialoguePresentUI::PlayWindowShakeAni() {
    if (animator_) animator_->Play(STATE_SHAKE);
}

void DialoguePresentUI::PlayWindowIdleAni() {
    if (animator_) animator_->Play(STATE_IDLE);
}

void DialoguePresentUI::LinesEnded() {
    RunCallback(dialogueEndAction);
    // NextButtonEvent has just switched skip on through ShowNext(false); the next conversation's
    // first line does so again.
    skipButoon->gameObject()->SetActive(false);
    Hide();
}

}  // namespace game
