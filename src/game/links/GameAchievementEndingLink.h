#pragma once
// The achievements' view of the reached endings, over the ending manager; none while it is missing.
#include "game/achievement/AchievementEndingLink.h"

namespace game {

class GameAchievementEndingLink : public AchievementEndingLink {
  public:
    std::vector<std::string> ClearEndingIdList() const override;
};

}  // namespace game
