/*
 * Lays out three buttons and turns a press into closing windows and a call to the character behind
 * the conversation. SetSelectDialogue stores the character's id and like level and puts the
 * portrait on the backdrop; the favour and present handlers later pass the stored id on through
 * links.npc. Other windows are looked up through CanvasManager::instance at the moment of use, so
 * no pointer to them is kept here. A missing shell or window is skipped, and this window still
 * hides.
 */
#include "game/dialogue/DialogueSelectUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueFavorUI.h"
#include "game/dialogue/DialogueNpcLink.h"
#include "game/dialogue/DialoguePresentUI.h"
#include "game/dialogue/DialogueUI.h"
#include "game/shell/CanvasManager.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
// A column on the right, over the conversation card and clear of the portrait on the left.
constexpr float kWidth = 520, kHeight = 120, kRight = 120, kLowest = 480, kStep = 150;

void HideWindow(ShellWindow* w) {
    if (w) w->Hide();
}

// No character to answer: nothing stays behind an empty backdrop.
void LeaveWithoutCharacter() {
    if (CanvasManager* shell = CanvasManager::instance) HideWindow(shell->dialogueBackgroundUI);
}
}  // namespace

engine::GameObject* DialogueSelectUI::Build(const UiBuilder& container, const DialogueArt&) {
    UiBuilder root = container.Empty("dialogueSelectUI");
    root.Stretch().Hidden();
    struct Row {
        const char* name;
        engine::ui::ButtonStyle style;
        int slot;  // from the bottom
    } rows[] = {{"PresentButton", engine::ui::ButtonStyle::Primary, 2},
                {"LikeButton", engine::ui::ButtonStyle::Primary, 1},
                {"LeaveButton", engine::ui::ButtonStyle::Secondary, 0}};
    auto* ui = root.object()->AddComponent<DialogueSelectUI>();
    for (const Row& r : rows) {
        UiBuilder b = root.Button(r.name, "", r.style);
        // Anchor and pivot are both the bottom right corner, so Pos places that corner of the
        // button. Slot 0 sits at height 480 and slot 2 at 480 + 150 * 2 = 780; a step of 150
        // against a height of 120 leaves gaps of 30.
        b.Anchor(anchor::BottomRight)
            .Pivot({1, 0})
            .Size(kWidth, kHeight)
            .Pos(-kRight, kLowest + kStep * r.slot);
        auto* button = b.Get<engine::ui::Button>();
        // The label is found by the button's name plus "Text", for example "LikeButtonText", so
        // the names in rows must keep matching what the button builder creates.
        auto* label = b.object()->Find(std::string(r.name) + "Text")->GetComponent<engine::ui::Text>();
        // The slot also decides which members receive the pointers. Renumbering slots to reorder
        // the buttons would swap their handlers and texts too, unless these three lines change
        // with them.
        if (r.slot == 2) ui->PresentButton = button, ui->PresentButtonText = label;
        if (r.slot == 1) ui->LikeButton = button, ui->LikeButtonText = label;
        if (r.slot == 0) ui->LeaveButton = button, ui->LeaveButtonText = label;
    }
    return root.object();
}

void DialogueSelectUI::SetUp() {
    // Build fills the button pointers after it adds the component, so the hooks need Build's loop
    // to have finished.
    Hook(LeaveButton, [this] { LeaveButtonEvent(); });
    Hook(LikeButton, [this] { LikeButtonEvent(); });
    Hook(PresentButton, [this] { PresentButtonEvent(); });
}

void DialogueSelectUI::ApplyTexts() {
    LeaveButtonText->SetText(Localized("DIALOGUE_SELECT_RUN"));
    LikeButtonText->SetText(Localized("DIALOGUE_SELECT_FAVOR"));
    PresentButtonText->SetText(Localized("DIALOGUE_SELECT_PRESENT"));
}

void DialogueSelectUI::SetSelectDialogue(std::string id, int level) {
    // The parameter is moved from here, so the portrait call below has to read the member, not id.
    npcId = std::move(id);
    likeLevel = level;
    for (engine::ui::Button* b : {LeaveButton, LikeButton, PresentButton}) b->gameObject()->SetActive(true);
    if (CanvasManager* shell = CanvasManager::instance; shell && shell->dialogueBackgroundUI) {
        shell->dialogueBackgroundUI->Show();
        shell->dialogueBackgroundUI->SetPortrait(npcId, likeLevel);
    }
}

void DialogueSelectUI::LeaveButtonEvent() {
    PlayButtonSound();
    DialogueNpcLink::Resume(links.npc);
    if (CanvasManager* shell = CanvasManager::instance) {
        HideWindow(shell->dialoguePresentUI);
        HideWindow(shell->dialogueFavorUI);
        HideWindow(shell->dialogueUI);
        HideWindow(shell->dialogueBackgroundUI);
    }
    Hide();
}

void DialogueSelectUI::LikeButtonEvent() {
    PlayButtonSound();
    // The backdrop is not hidden here, so it stays up behind the character's answer; only the
    // branch without a character closes it.
    if (CanvasManager* shell = CanvasManager::instance) {
        HideWindow(shell->dialoguePresentUI);
        HideWindow(shell->dialogueUI);
    }
    Hide();
    // Called after the hides, so a window that the character opens in this call is not closed
    // again by this handler.
    if (links.npc)
        links.npc->FavorDialogue(npcId);
    else
        LeaveWithoutCharacter();
}

void DialogueSelectUI::PresentButtonEvent() {
    PlayButtonSound();
    if (CanvasManager* shell = CanvasManager::instance) {
        HideWindow(shell->dialogueFavorUI);
        HideWindow(shell->dialogueUI);
    }
    // Same order as for the favour: this window is gone before the character takes over.
    Hide();
    if (links.npc)
        links.npc->PresentDialogue(npcId);
    else
        LeaveWithoutCharacter();
}

}  // namespace game
