/*
 * Starts a conversation and settles what follows it. SetDialogue notes whether a choice comes at
 * the end and hands the lines to the base player through Begin; LinesEnded then either opens the
 * select window over the last line or resumes the world and closes up.
 */
#include "game/dialogue/DialogueUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueNpcLink.h"
#include "game/dialogue/DialogueSelectUI.h"
#include "game/shell/CanvasManager.h"

namespace game {

engine::GameObject* DialogueUI::Build(const engine::ui::UiBuilder& container, const DialogueArt& art) {
    engine::ui::UiBuilder root = BuildLayout(container, "dialogueUI", art);
    root.object()->AddComponent<DialogueUI>()->Bind(root);
    return root.object();
}

void DialogueUI::SetDialogue(std::vector<std::string> lines, std::string id, int likeLevel, int likeExp,
                             bool selectAtEnd) {
    // Set before Begin, so LinesEnded finds the right value however soon the lines run out.
    isSelectDialogue = selectAtEnd;
    Begin(std::move(lines), std::move(id), likeLevel, likeExp);
}

void DialogueUI::LinesEnded() {
    CanvasManager* shell = CanvasManager::instance;
    if (isSelectDialogue) {
        // With an empty list there is no current line to look up, so the text is cleared instead.
        dialogueText->SetText(dialogueList.empty() ? std::string()
                                                   : Localized(dialogueItem.contentLocalizationId));
        skipButoon->gameObject()->SetActive(false);
        if (shell && shell->dialogueSelectUI) {
            shell->dialogueSelectUI->Show();
            shell->dialogueSelectUI->SetSelectDialogue(npcId, npcLikeLevel);
        }
        // Returns without Resume or Hide: the select window's leave handler does both for this
        // window later.
        return;
    }
    DialogueNpcLink::Resume(links.npc);
    Hide();
    if (shell && shell->dialogueBackgroundUI) shell->dialogueBackgroundUI->Hide();
}

}  // namespace game
