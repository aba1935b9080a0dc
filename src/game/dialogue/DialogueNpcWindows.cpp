/*
 * Carries the characters' requests to the dialogue windows. Each method fetches the current shell
 * anew and does nothing while there is none. The Show methods open a window before handing it
 * lines, and each reaction's Play method has a Hide method that takes the same picture down. A
 * shell must have its windows set before the characters call in; only HideEffect tests for one.
 */
#include "game/dialogue/DialogueNpcWindows.h"

#include "engine/core/GameObject.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueEffectUI.h"
#include "game/dialogue/DialogueFavorUI.h"
#include "game/dialogue/DialoguePresentUI.h"
#include "game/dialogue/DialogueSelectUI.h"
#include "game/dialogue/DialogueUI.h"
#include "game/shell/CanvasManager.h"

namespace game {

namespace {
CanvasManager* Shell() {
    return CanvasManager::instance;
}

// Hides the reaction's picture, then the overlay.
void HideEffect(engine::GameObject* DialogueEffectUI::*image) {
    // The picture comes as a member pointer, so it is looked up in the overlay of the shell that
    // exists when the hide runs.
    CanvasManager* shell = Shell();
    if (!shell || !shell->dialogueEffectUI) return;
    (shell->dialogueEffectUI->*image)->SetActive(false);
    // Hiding the overlay alone would leave the picture active, and the next reaction would then
    // show both in the same place.
    shell->dialogueEffectUI->Hide();
}
}  // namespace

void DialogueNpcWindows::ShowDialogue(const std::vector<std::string>& lines, const std::string& npcId,
                                      int likeLevel, int likeExp, bool isSelectDialogue) {
    if (CanvasManager* shell = Shell()) {
        shell->dialogueUI->Show();
        shell->dialogueUI->SetDialogue(lines, npcId, likeLevel, likeExp, isSelectDialogue);
    }
}

void DialogueNpcWindows::ShowFavor(const std::vector<std::string>& lines, const std::string& npcId,
                                   int likeLevel, int likeExp) {
    if (CanvasManager* shell = Shell()) {
        // Shown first: with an empty list SetDialogue ends the lines and hides the window within
        // the call, and a Show after it would open it again.
        shell->dialogueFavorUI->Show();
        shell->dialogueFavorUI->SetDialogue(lines, npcId, likeLevel, likeExp);
    }
}

void DialogueNpcWindows::ShowPresent(const std::vector<std::string>& lines, const std::string& npcId,
                                     int likeLevel, int likeExp, Callback endAction) {
    // With no shell endAction is dropped without being run.
    if (CanvasManager* shell = Shell()) {
        shell->dialoguePresentUI->Show();
        shell->dialoguePresentUI->SetDialogue(lines, npcId, likeLevel, likeExp, std::move(endAction));
    }
}

void DialogueNpcWindows::ReturnToSelect(const std::string& npcId, int likeLevel) {
    if (CanvasManager* shell = Shell()) {
        shell->dialogueSelectUI->Show();
        shell->dialogueSelectUI->SetSelectDialogue(npcId, likeLevel);
        // Shown without SetDialogue, so this call hands it no new lines.
        shell->dialogueUI->Show();
    }
}

void DialogueNpcWindows::ClosePresent() {
    if (CanvasManager* shell = Shell()) {
        // The present window's own end hides only itself, so the backdrop is closed here.
        shell->dialogueBackgroundUI->Hide();
        shell->dialoguePresentUI->Hide();
    }
}

void DialogueNpcWindows::PlayHeartUpAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueEffectUI->PlayHeartUpAni();
}
void DialogueNpcWindows::PlayBadUpAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueEffectUI->PlayBadUpAni();
}
void DialogueNpcWindows::PlayFistUpAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueEffectUI->PlayFistUpAni();
}
void DialogueNpcWindows::HideHeart() {
    HideEffect(&DialogueEffectUI::heartImage);
}
void DialogueNpcWindows::HideBad() {
    HideEffect(&DialogueEffectUI::badImage);
}
void DialogueNpcWindows::HideFist() {
    HideEffect(&DialogueEffectUI::fistImage);
}

void DialogueNpcWindows::PlayPortraitShakeAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueBackgroundUI->PlayPortraitShakeAni();
}
void DialogueNpcWindows::PlayPortraitIdleAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueBackgroundUI->PlayPortraitIdleAni();
}
void DialogueNpcWindows::PlayFavorWindowIdleAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueFavorUI->PlayWindowIdleAni();
}
void DialogueNpcWindows::PlayPresentWindowIdleAni() {
    if (CanvasManager* shell = Shell()) shell->dialoguePresentUI->PlayWindowIdleAni();
}

}  // namespace game
