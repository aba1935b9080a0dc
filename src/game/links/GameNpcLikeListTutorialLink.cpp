#include "game/links/GameNpcLikeListTutorialLink.h"

namespace game {

void GameNpcLikeListTutorialLink::ClearActiveTutorial(const std::string&) {}

}  // namespace game
