#pragma once
// What the dialogue windows need from the characters and the play they pause, behind one interface so
// the windows build and test without the character manager. The game scene installs the character
// manager's link in `instance`; while none is installed the windows still resume the world clock and
// the cat, show no portrait, and the favour and present buttons do nothing beyond closing.
#include <string>

namespace game {

class DialogueNpcLink {
  public:
    static DialogueNpcLink* instance;  // not owned; null until the game scene installs one

    virtual ~DialogueNpcLink() = default;

    // The end of a conversation: WorldManager::StartTime, then Player::StartTime.
    virtual void ResumePlay() = 0;
    // True when NpcPool holds `npcId`; `spriteId` is then its Npc::GetPortraitSpriteId().
    virtual bool PortraitSpriteId(const std::string& npcId, std::string& spriteId) = 0;
    // Npc::FavorDialogue / Npc::PresentDialogue on the character under `npcId` in NpcPool.
    virtual void FavorDialogue(const std::string& npcId) = 0;
    virtual void PresentDialogue(const std::string& npcId) = 0;

    // Through `instance`, or ResumeWorld when none is installed.
    static void Resume();
    // WorldManager::StartTime, then its cat's Player::StartTime (either may be missing).
    static void ResumeWorld();
};

}  // namespace game
