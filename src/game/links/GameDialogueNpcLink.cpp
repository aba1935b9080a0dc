/*
 * Forwards each dialogue request to the character the manager finds by id, or to its play link
 * when one is set.
 */
#include "game/links/GameDialogueNpcLink.h"

#include "game/npc/NpcManager.h"
#include "game/npc/NpcPlayLink.h"

namespace game {

void GameDialogueNpcLink::ResumePlay() {
    if (manager_.links.play) manager_.links.play->ResumePlay();
}

// On false `spriteId` keeps its old value, so test the result before using it.
bool GameDialogueNpcLink::PortraitSpriteId(const std::string& npcId, std::string& spriteId) {
    Npc* npc = manager_.Find(npcId);
    if (!npc) return false;
    spriteId = npc->GetPortraitSpriteId();
    return true;
}

void GameDialogueNpcLink::FavorDialogue(const std::string& npcId) {
    if (Npc* npc = manager_.Find(npcId)) npc->FavorDialogue();
}

void GameDialogueNpcLink::PresentDialogue(const std::string& npcId) {
    if (Npc* npc = manager_.Find(npcId)) npc->PresentDialogue();
}

}  // namespace game
