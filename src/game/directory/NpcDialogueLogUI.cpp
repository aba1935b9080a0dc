/*
 * Shows a character's whole log as one text label inside a scroll view. UpdateNpcId only stores
 * the id, and the old text stays until UpdateDialogueLog looks the character up and rewrites the
 * label, so call them in that order.
 */
#include "game/directory/NpcDialogueLogUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/npc/NpcManager.h"

namespace game {

using engine::ui::UiBuilder;

NpcDialogueLogUI* NpcDialogueLogUI::Build(const UiBuilder& parent) {
    UiBuilder root = parent.Empty("npcDialogueLogUI");
    root.Stretch().Hidden();
    UiBuilder scroll = root.ScrollView("dialogueLogScroll");
    scroll.Stretch();
    UiBuilder content = scroll.Content();
    content.Stack(0, 8);
    UiBuilder log = content.Label("dialogueLogText", "");
    // The 60 is only a starting height: FitHeight lets the label follow its text, which gives the
    // scroll view something to scroll.
    log.Size(1000, 60).Align(engine::ui::HAlign::Left, engine::ui::VAlign::Top).FitHeight();
    log.Get<engine::ui::Text>()->lineSpacing = 1.2f;
    auto* ui = root.object()->AddComponent<NpcDialogueLogUI>();
    ui->dialogueLogText = log.Get<engine::ui::Text>();
    ui->dialogueLogScroll = scroll.Get<engine::ui::ScrollView>();
    return ui;
}

void NpcDialogueLogUI::UpdateNpcId(const std::string& id) {
    npcId = id;
}

void NpcDialogueLogUI::UpdateDialogueLog() {
    const Npc* npc = NpcManager::instance ? NpcManager::instance->Find(npcId) : nullptr;
    std::string log = npc ? npc->GetDialogue() : std::string();
    dialogueLogText->SetText(log.empty() ? Localized(NON_DIALOGUE_CONTENT) : log);
    // Otherwise the offset left from a longer log would carry over to the next character.
    if (dialogueLogScroll) dialogueLogScroll->SetScrollOffset(0);
}

}  // namespace game
