/*
 * Passes a quest index to the tutorial manager's ClearActiveTutorial, if that manager exists.
 */
#include "game/links/GameNpcLikeListTutorialLink.h"

#include "game/tutorial/TutorialManager.h"

namespace game {

void GameNpcLikeListTutorialLink::ClearActiveTutorial(const std::string& questIndex) {
    if (TutorialManager::instance) TutorialManager::instance->ClearActiveTutorial(questIndex);
}

}  // namespace game
