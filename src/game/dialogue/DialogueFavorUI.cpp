/*
 * Plays the answer to a favour on the shared line player. SetDialogue hands the lines to Begin,
 * which plays the first at once; NextButtonEvent steps on and, past the last line, calls
 * LinesEnded, which resumes play and closes the windows.
 */
#include "game/dialogue/DialogueFavorUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/dialogue/DialogueAnimations.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueNpcLink.h"
#include "game/shell/CanvasManager.h"

namespace game {

engine::GameObject* DialogueFavorUI::Build(const engine::ui::UiBuilder& container, const DialogueArt& art) {
    engine::ui::UiBuilder root = BuildLayout(container, "dialogueFavorUI", art);
    root.object()->AddComponent<engine::Animator>(DialogueAnimations::Window("favor"));
    root.object()->AddComponent<DialogueFavorUI>()->Bind(root);
    return root.object();
}

void DialogueFavorUI::SetUp() {
    // The base hooks the next and skip buttons; without this call taps would not move the lines
    // on.
    DialogueLinePlayer::SetUp();
    animator_ = gameObject()->GetComponent<engine::Animator>();
}

void DialogueFavorUI::SetDialogue(std::vector<std::string> lines, std::string id, int likeLevel,
                                  int likeExp) {
    isSelectDialogue = false;
    Begin(std::move(lines), std::move(id), likeLevel, likeExp);
}

void DialogueFavorUI::PlayWindowShakeAni() {
    if (animator_) animator_->Play(STATE_SHAKE);
}

void DialogueFavorUI::PlayWindowIdleAni() {
    if (animator_) animator_->Play(STATE_IDLE);
}

// An empty list gets here from within SetDialogue: count goes from -1 to 0, and 0 >= 0 ends the
// lines.
void DialogueFavorUI::LinesEnded() {
    // A refused favour has already restarted both; a second start changes nothing.
    DialogueNpcLink::Resume(links.npc);
    if (CanvasManager* shell = CanvasManager::instance; shell && shell->dialogueBackgroundUI)
        shell->dialogueBackgroundUI->Hide();
    Hide();
}

}  // namespace game
