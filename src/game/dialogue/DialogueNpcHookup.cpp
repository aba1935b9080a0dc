/*
 * Joins the two sides in the constructor by handing out pointers to its own members, which are
 * valid only while this component lives.
 */
#include "game/dialogue/DialogueNpcHookup.h"

#include "engine/core/GameObject.h"
#include "game/npc/NpcManager.h"

namespace game {

DialogueNpcHookup* DialogueNpcHookup::Install(NpcManager& manager) {
    return manager.gameObject()->AddComponent<DialogueNpcHookup>(manager);
}

DialogueNpcHookup::DialogueNpcHookup(NpcManager& manager) : link_(manager) {
    manager.windows = &windows_;
    DialogueLink::instance = &link_;
}

}  // namespace game
