#pragma once
// What the tutorial asks of play: holding the day clock and the cat while a pop-up explains, the best
// liking any character has reached, and which endings have been reached. Installed as
// TutorialManager::links.play; a null link is a game with none of them: nothing is paused, the best
// liking is the lowest level (1) and no ending has been reached.
#include <string>
#include <vector>

namespace game {

class TutorialPlayLink {
  public:
    virtual ~TutorialPlayLink() = default;

    // Stops the world clock and the cat, as a window in the town does; ResumePlay lets both go again.
    virtual void StopPlay() = 0;
    virtual void ResumePlay() = 0;
    // The highest like level among the town's characters (the ending level included).
    virtual int MaxNpcLikeLevel() const = 0;
    // The ids of the reached endings, in any run.
    virtual std::vector<std::string> ClearEndingIdList() const = 0;
};

}  // namespace game
