#pragma once
// DialogueNpcLink over the character manager: portraits and the favour and present buttons reach the
// characters in NpcManager::NpcPool, and the end of a conversation resumes play through the
// manager's play link (the world clock, then the cat). Owned by NpcLinkSet on the manager's object.
#include <string>

#include "game/dialogue/DialogueNpcLink.h"

namespace game {

class NpcManager;

class GameDialogueNpcLink : public DialogueNpcLink {
  public:
    explicit GameDialogueNpcLink(NpcManager& manager) : manager_(manager) {}

    void ResumePlay() override;
    bool PortraitSpriteId(const std::string& npcId, std::string& spriteId) override;
    void FavorDialogue(const std::string& npcId) override;    // nothing for an id the pool lacks
    void PresentDialogue(const std::string& npcId) override;  // nothing for an id the pool lacks

  private:
    NpcManager& manager_;
};

}  // namespace game
