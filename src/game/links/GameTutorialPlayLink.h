#pragma once
// The tutorial's view of play over the running game: the clock and the cat through WorldManager, the
// best liking through NpcManager, the reached endings through EndingManager. A manager that is not
// there is skipped (no pause, the lowest like level, no ending reached).
#include "game/tutorial/TutorialPlayLink.h"

namespace game {

class GameTutorialPlayLink : public TutorialPlayLink {
  public:
    void StopPlay() override;
    void ResumePlay() override;
    int MaxNpcLikeLevel() const override;
    std::vector<std::string> ClearEndingIdList() const override;
};

}  // namespace game
