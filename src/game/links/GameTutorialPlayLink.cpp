/*
 * Gives the tutorial control of play and two facts about progress, using a fixed fallback when a
 * manager is missing.
 */
#include "game/links/GameTutorialPlayLink.h"

#include "game/ending/EndingManager.h"
#include "game/npc/NpcManager.h"
#include "game/world/WorldManager.h"

namespace game {

void GameTutorialPlayLink::StopPlay() {
    if (WorldManager::instance) WorldManager::instance->StopPlay();
}

void GameTutorialPlayLink::ResumePlay() {
    if (WorldManager::instance) WorldManager::instance->ResumePlay();
}

// Reports level 1, not 0, without a character manager.
int GameTutorialPlayLink::MaxNpcLikeLevel() const {
    return NpcManager::instance ? NpcManager::instance->GetMaxNpcLikeLevel() : 1;
}

// Without an ending manager the list is empty, as if no ending were cleared.
std::vector<std::string> GameTutorialPlayLink::ClearEndingIdList() const {
    return EndingManager::instance ? EndingManager::instance->ClearEndingIdList()
                                   : std::vector<std::string>{};
}

}  // namespace game
