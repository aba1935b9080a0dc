/*
 * Sends the cat's story calls either to the upgrade manager or to the wrapped link. The manager's
 * instance is looked up on each upgrade call, so the choice follows its creation or removal
 * without rewiring.
 */
#include "game/upgrade/SavePointUpgradeStoryLink.h"

#include "game/upgrade/SavePointUpgradeManager.h"

namespace game {

SavePointUpgradeStoryLink::SavePointUpgradeStoryLink(std::unique_ptr<PlayerStoryLink> rest)
    : rest_(std::move(rest)) {}

// Forwarded even when a manager exists: it handles only its own character.
void SavePointUpgradeStoryLink::NpcCollision(engine::GameObject& npc) {
    rest_->NpcCollision(npc);
}

void SavePointUpgradeStoryLink::CollisionSavePointUpgardeNpc() {
    if (SavePointUpgradeManager::instance)
        SavePointUpgradeManager::instance->CollisionSavePointUpgardeNpc();
    else
        rest_->CollisionSavePointUpgardeNpc();
}

SavePointUpgradeAbility SavePointUpgradeStoryLink::GetSavePointUpgradeAbility() const {
    if (SavePointUpgradeManager::instance)
        return SavePointUpgradeManager::instance->GetSavePointUpgradeAbility();
    return rest_->GetSavePointUpgradeAbility();
}

void SavePointUpgradeStoryLink::ClearActiveTutorial(std::string_view questIndex) {
    rest_->ClearActiveTutorial(questIndex);
}

}  // namespace game
