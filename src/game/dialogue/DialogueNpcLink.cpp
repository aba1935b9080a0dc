#include "game/dialogue/DialogueNpcLink.h"

#include "game/npc/NpcLinks.h"
#include "game/npc/NpcManager.h"

namespace game {

DialogueNpcLink::~DialogueNpcLink() {
    if (instance == this) instance = nullptr;
}

void DialogueNpcLink::ResumePlay() {
    if (manager_.links) {
        manager_.links->ResumePlay();
        return;
    }
    DialogueLink::ResumeWorld();
}

bool DialogueNpcLink::PortraitSpriteId(const std::string& npcId, std::string& spriteId) {
    Npc* npc = manager_.Find(npcId);
    if (!npc) return false;
    spriteId = npc->GetPortraitSpriteId();
    return true;
}

void DialogueNpcLink::FavorDialogue(const std::string& npcId) {
    if (Npc* npc = manager_.Find(npcId)) npc->FavorDialogue();
}

void DialogueNpcLink::PresentDialogue(const std::string& npcId) {
    if (Npc* npc = manager_.Find(npcId)) npc->PresentDialogue();
}

}  // namespace game
