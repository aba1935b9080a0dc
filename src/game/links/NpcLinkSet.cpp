/*
 * Joins the character manager and the dialogue windows in both directions, and gives the manager
 * its play link.
 */
#include "game/links/NpcLinkSet.h"

#include "engine/core/GameObject.h"
#include "game/links/GameNpcPlayLink.h"
#include "game/npc/NpcManager.h"

namespace game {

NpcLinkSet* NpcLinkSet::Install(NpcManager& manager) {
    return manager.gameObject()->AddComponent<NpcLinkSet>(manager);
}

NpcLinkSet::NpcLinkSet(NpcManager& manager) : npcs_(manager) {
    if (!manager.links.play) {
        play_ = std::make_unique<GameNpcPlayLink>();
        manager.links.play = play_.get();
    }
    if (!manager.links.dialogue) manager.links.dialogue = &windows_;
    DialogueNpcLink::InstallInShell(&npcs_);
}

NpcLinkSet::~NpcLinkSet() {
    // The destructor body runs before members are destroyed, so npcs_ is still alive while the
    // windows let go of it.
    DialogueNpcLink::UninstallFromShell(&npcs_);
}

}  // namespace game
