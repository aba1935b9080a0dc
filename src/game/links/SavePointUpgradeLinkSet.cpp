/*
 * Fills the upgrade manager's play link when it is empty and ties the adapter's lifetime to the
 * manager's object.
 */
#include "game/links/SavePointUpgradeLinkSet.h"

#include "engine/core/GameObject.h"
#include "game/links/GameSavePointUpgradePlayLink.h"
#include "game/upgrade/SavePointUpgradeManager.h"

namespace game {

SavePointUpgradeLinkSet::~SavePointUpgradeLinkSet() = default;

SavePointUpgradeLinkSet* SavePointUpgradeLinkSet::Install(SavePointUpgradeManager& manager) {
    auto* set = manager.gameObject()->AddComponent<SavePointUpgradeLinkSet>();
    // When the link is already filled, play_ stays null and the set owns nothing.
    if (!manager.links.play) {
        set->play_ = std::make_unique<GameSavePointUpgradePlayLink>();
        manager.links.play = set->play_.get();
    }
    return set;
}

}  // namespace game
