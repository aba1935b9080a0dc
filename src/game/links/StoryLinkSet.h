#pragma once
// The partners of the story's end in the running game: the endings' cut-scenes and the achievements'
// reached endings, each owned by the object of the manager it serves so it lives exactly as long.
// Installed from the manager's template set-up, before its Awake; a link the builder already filled
// is kept as it is.
#include <memory>

#include "engine/core/Component.h"

namespace game {

class AchievementEndingLink;
class AchievementManager;
class EndingCutSceneLink;
class EndingManager;

class StoryLinkSet : public engine::Component {
  public:
    static StoryLinkSet* Install(EndingManager& endings);
    static StoryLinkSet* Install(AchievementManager& achievements);

    ~StoryLinkSet() override;

  private:
    std::unique_ptr<EndingCutSceneLink> cutScene_;
    std::unique_ptr<AchievementEndingLink> endings_;
};

}  // namespace game
