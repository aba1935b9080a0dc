#pragma once
// The directory's tutorial step in the running game. The game has no tutorial manager, so the step
// is taken and goes nowhere.
#include <string>

#include "game/directory/NpcLikeListTutorialLink.h"

namespace game {

class GameNpcLikeListTutorialLink : public NpcLikeListTutorialLink {
  public:
    void ClearActiveTutorial(const std::string& questIndex) override;
};

}  // namespace game
