/*
 * Answers which endings were reached by asking the ending manager on each call, keeping no copy.
 */
#include "game/links/GameAchievementEndingLink.h"

#include "game/ending/EndingManager.h"

namespace game {

std::vector<std::string> GameAchievementEndingLink::ClearEndingIdList() const {
    return EndingManager::instance ? EndingManager::instance->ClearEndingIdList()
                                   : std::vector<std::string>{};
}

}  // namespace game
