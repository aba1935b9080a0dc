#pragma once
// The directory's tutorial step in the running game: handed to the tutorial manager, when there is one.
#include <string>

#include "game/directory/NpcLikeListTutorialLink.h"

namespace game {

class GameNpcLikeListTutorialLink : public NpcLikeListTutorialLink {
  public:
    void ClearActiveTutorial(const std::string& questIndex) override;
};

}  // namespace game
