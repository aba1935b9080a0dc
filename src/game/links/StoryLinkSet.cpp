/*
 * Supplies the ending and achievement managers with the links they need, through one component
 * type with two Install overloads. Each overload fills only its own member, so a set on one
 * manager's object leaves the other member null.
 */
#include "game/links/StoryLinkSet.h"

#include "engine/core/GameObject.h"
#include "game/achievement/AchievementManager.h"
#include "game/ending/EndingManager.h"
#include "game/links/GameAchievementEndingLink.h"
#include "game/links/GameEndingCutSceneLink.h"

namespace game {

StoryLinkSet::~StoryLinkSet() = default;

StoryLinkSet* StoryLinkSet::Install(EndingManager& endings) {
    auto* set = endings.gameObject()->AddComponent<StoryLinkSet>();
    if (!endings.links.cutScene) {
        set->cutScene_ = std::make_unique<GameEndingCutSceneLink>();
        endings.links.cutScene = set->cutScene_.get();
    }
    return set;
}

StoryLinkSet* StoryLinkSet::Install(AchievementManager& achievements) {
    auto* set = achievements.gameObject()->AddComponent<StoryLinkSet>();
    // The set keeps ownership; the manager receives a plain pointer.
    if (!achievements.links.ending) {
        set->endings_ = std::make_unique<GameAchievementEndingLink>();
        achievements.links.ending = set->endings_.get();
    }
    return set;
}

}  // namespace game
