/*
 * Answers the cat when a story manager is missing, by letting play go on and reading first-stage
 * bonuses from the tables.
 */
#include "game/links/PlayerPendingStoryLink.h"

namespace game {

PlayerPendingStoryLink::PlayerPendingStoryLink(const SystemItem& system,
                                               const Dictionary<std::string, SavePointUpgradeItem>& stages,
                                               std::function<void()> resumePlay)
    : system_(system), stages_(stages), resumePlay_(std::move(resumePlay)) {}

// The character is ignored. An empty callback is allowed and does nothing.
void PlayerPendingStoryLink::NpcCollision(engine::GameObject&) {
    if (resumePlay_) resumePlay_();
}

void PlayerPendingStoryLink::CollisionSavePointUpgardeNpc() {
    if (resumePlay_) resumePlay_();
}

// With the list {"a", "b"}, row "a" supplies the bonuses; an empty list or a missing row gives
// default ones.
SavePointUpgradeAbility PlayerPendingStoryLink::GetSavePointUpgradeAbility() const {
    if (system_.savePointUpgradeList.empty()) return {};
    const SavePointUpgradeItem* first = stages_.Find(system_.savePointUpgradeList.front());
    return first ? first->savePointUpgradeAbility : SavePointUpgradeAbility{};
}

void PlayerPendingStoryLink::ClearActiveTutorial(std::string_view) {}

}  // namespace game
