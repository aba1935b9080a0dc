#pragma once
// What the directory asks of the guided tutorial: opening the directory is one of its steps. While no
// link is installed the directory opens all the same and reports to nobody.
#include <string>

namespace game {

class NpcLikeListTutorialLink {
  public:
    virtual ~NpcLikeListTutorialLink() = default;

    // The step `questIndex` (NpcLikeListUI::TUTORIAL_ACTIVE_GUIDE_6) is done.
    virtual void ClearActiveTutorial(const std::string& questIndex) = 0;
};

}  // namespace game
