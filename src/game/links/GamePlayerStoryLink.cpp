/*
 * Chooses on each call between a live manager or component and the `rest` link. Just one of the
 * two receives the call, so an event is not handled twice.
 */
#include "game/links/GamePlayerStoryLink.h"

#include "engine/core/GameObject.h"
#include "game/npc/Npc.h"
#include "game/tutorial/TutorialManager.h"
#include "game/upgrade/SavePointUpgradeManager.h"

namespace game {

// Takes ownership of `rest`, which is later used without a null test.
GamePlayerStoryLink::GamePlayerStoryLink(std::unique_ptr<PlayerStoryLink> rest) : rest_(std::move(rest)) {}

void GamePlayerStoryLink::NpcCollision(engine::GameObject& npc) {
    if (Npc* character = npc.GetComponent<Npc>())
        character->Collision();
    else
        rest_->NpcCollision(npc);
}

void GamePlayerStoryLink::CollisionSavePointUpgardeNpc() {
    if (SavePointUpgradeManager::instance)
        SavePointUpgradeManager::instance->CollisionSavePointUpgardeNpc();
    else
        rest_->CollisionSavePointUpgardeNpc();
}

// Nothing is cached: each call asks again, so a changed stage or a manager created since the last
// call shows in the next answer.
SavePointUpgradeAbility GamePlayerStoryLink::GetSavePointUpgradeAbility() const {
    if (SavePointUpgradeManager::instance)
        return SavePointUpgradeManager::instance->GetSavePointUpgradeAbility();
    return rest_->GetSavePointUpgradeAbility();
}

void GamePlayerStoryLink::ClearActiveTutorial(std::string_view questIndex) {
    if (TutorialManager::instance)
        TutorialManager::instance->ClearActiveTutorial(questIndex);
    else
        rest_->ClearActiveTutorial(questIndex);
}

}  // namespace game
