#include "game/links/NpcLinkSet.h"

#include "engine/core/GameObject.h"
#include "game/npc/NpcManager.h"

namespace game {

NpcLinkSet* NpcLinkSet::Install(NpcManager& manager) {
    return manager.gameObject()->AddComponent<NpcLinkSet>(manager);
}

NpcLinkSet::NpcLinkSet(NpcManager& manager) : link_(manager) {
    manager.windows = &windows_;
    DialogueNpcLink::instance = &link_;
}

}  // namespace game
