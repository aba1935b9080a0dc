#pragma once
// DialogueLink over the character manager: portraits and the favour and present buttons reach the
// characters in NpcManager::NpcPool, and the end of a conversation resumes play through the
// manager's links (the world clock, then the cat). Outlives no manager: the owner of the manager's
// object owns this too and installs it in DialogueLink::instance.
#include <string>

#include "game/dialogue/DialogueLink.h"

namespace game {

class NpcManager;

class DialogueNpcLink : public DialogueLink {
  public:
    explicit DialogueNpcLink(NpcManager& manager) : manager_(manager) {}
    ~DialogueNpcLink() override;  // uninstalls itself from DialogueLink::instance

    void ResumePlay() override;
    bool PortraitSpriteId(const std::string& npcId, std::string& spriteId) override;
    void FavorDialogue(const std::string& npcId) override;    // nothing for an id the pool lacks
    void PresentDialogue(const std::string& npcId) override;  // nothing for an id the pool lacks

  private:
    NpcManager& manager_;
};

}  // namespace game
