#pragma once
// What the achievements ask of the endings: which endings have been reached, in any run. Installed as
// AchievementManager::links.ending; a null link is a game without endings, so no ending has been
// reached and the quest catch-up clears nothing.
#include <string>
#include <vector>

namespace game {

class AchievementEndingLink {
  public:
    virtual ~AchievementEndingLink() = default;

    // The ids of the reached endings, in the order they were first reached; ids need not be in the
    // ending table (a record from older content).
    virtual std::vector<std::string> ClearEndingIdList() const = 0;
};

}  // namespace game
