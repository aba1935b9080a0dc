/*
 * Turns the characters' dialogue requests into calls on the shell's windows. The Show methods open
 * a window first and fill it second, the Play methods start an animation on it, and the Hide
 * methods share one helper that clears a reaction. The shell is looked up on every call, so a
 * shell that appears or goes between two calls is noticed without any setup here.
 */
#include "game/links/GameNpcDialogueLink.h"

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
    // `image` is a pointer to a member, so one helper serves all three reactions: HideBad passes
    // &DialogueEffectUI::badImage, and `->*` picks that field on the live window.
    CanvasManager* shell = Shell();
    if (!shell || !shell->dialogueEffectUI) return;
    (shell->dialogueEffectUI->*image)->SetActive(false);
    shell->dialogueEffectUI->Hide();
}
}  // namespace

void GameNpcDialogueLink::ShowDialogue(const std::vector<std::string>& lines, const std::string& npcId,
                                       int likeLevel, int likeExp, bool isSelectDialogue) {
    if (CanvasManager* shell = Shell()) {
        shell->dialogueUI->Show();
        shell->dialogueUI->SetDialogue(lines, npcId, likeLevel, likeExp, isSelectDialogue);
    }
}

void GameNpcDialogueLink::ShowFavor(const std::vector<std::string>& lines, const std::string& npcId,
                                    int likeLevel, int likeExp) {
    if (CanvasManager* shell = Shell()) {
        shell->dialogueFavorUI->Show();
        shell->dialogueFavorUI->SetDialogue(lines, npcId, likeLevel, likeExp);
    }
}

// `endAction` is handed on to the window. Without a shell it is dropped without being run.
void GameNpcDialogueLink::ShowPresent(const std::vector<std::string>& lines, const std::string& npcId,
                                      int likeLevel, int likeExp, Callback endAction) {
    if (CanvasManager* shell = Shell()) {
        shell->dialoguePresentUI->Show();
        shell->dialoguePresentUI->SetDialogue(lines, npcId, likeLevel, likeExp, std::move(endAction));
    }
}

// Opens the choice window for this character, then shows the dialogue window again. That second
// window gets no new lines here, as SetDialogue is not called.
void GameNpcDialogueLink::ReturnToSelect(const std::string& npcId, int likeLevel) {
    if (CanvasManager* shell = Shell()) {
        shell->dialogueSelectUI->Show();
        shell->dialogueSelectUI->SetSelectDialogue(npcId, likeLevel);
        shell->dialogueUI->Show();
    }
}

// Takes the background down along with the present window; the dialogue, favour and select windows
// are not touched, so a caller that wants them gone must hide them separately.
void GameNpcDialogueLink::ClosePresent() {
    if (CanvasManager* shell = Shell()) {
        shell->dialogueBackgroundUI->Hide();
        shell->dialoguePresentUI->Hide();
    }
}

void GameNpcDialogueLink::PlayHeartUpAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueEffectUI->PlayHeartUpAni();
}
void GameNpcDialogueLink::PlayBadUpAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueEffectUI->PlayBadUpAni();
}
void GameNpcDialogueLink::PlayFistUpAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueEffectUI->PlayFistUpAni();
}
void GameNpcDialogueLink::HideHeart() {
    HideEffect(&DialogueEffectUI::heartImage);
}
void GameNpcDialogueLink::HideBad() {
    HideEffect(&DialogueEffectUI::badImage);
}
void GameNpcDialogueLink::HideFist() {
    HideEffect(&DialogueEffectUI::fistImage);
}

void GameNpcDialogueLink::PlayPortraitShakeAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueBackgroundUI->PlayPortraitShakeAni();
}
void GameNpcDialogueLink::PlayPortraitIdleAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueBackgroundUI->PlayPortraitIdleAni();
}
void GameNpcDialogueLink::PlayFavorWindowIdleAni() {
    if (CanvasManager* shell = Shell()) shell->dialogueFavorUI->PlayWindowIdleAni();
}
void GameNpcDialogueLink::PlayPresentWindowIdleAni() {
    if (CanvasManager* shell = Shell()) shell->dialoguePresentUI->PlayWindowIdleAni();
}

}  // namespace game
