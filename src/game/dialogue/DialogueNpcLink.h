#pragma once
// What the dialogue windows need from the characters and the play they pause, behind one interface so
// the windows build and test without the character manager. The game scene installs the character
// manager's link in each dialogue window's `links.npc`; while none is installed a window reaches
// nobody: it closes without resuming play, shows no portrait, and its favour and present buttons do
// nothing beyond closing.
#include <string>

namespace game {

class DialogueNpcLink {
  public:
    virtual ~DialogueNpcLink() = default;

    // The end of a conversation: WorldManager::StartTime, then Player::StartTime.
    virtual void ResumePlay() = 0;
    // True when NpcPool holds `npcId`; `spriteId` is then its Npc::GetPortraitSpriteId().
    virtual bool PortraitSpriteId(const std::string& npcId, std::string& spriteId) = 0;
    // Npc::FavorDialogue / Npc::PresentDialogue on the character under `npcId` in NpcPool.
    virtual void FavorDialogue(const std::string& npcId) = 0;
    virtual void PresentDialogue(const std::string& npcId) = 0;

    // Installs `link` (may be null: none) in every dialogue window of the window shell, or takes it
    // back from those that still hold `link`; nothing while there is no shell.
    static void InstallInShell(DialogueNpcLink* link);
    static void UninstallFromShell(const DialogueNpcLink* link);
    // `link`'s ResumePlay; nothing when it is null.
    static void Resume(DialogueNpcLink* link) {
        if (link) link->ResumePlay();
    }
};

}  // namespace game
