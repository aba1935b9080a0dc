#pragma once
// The cat's story link with the save-point upgrades in place: the upgrade character's talk and the
// stage's bonuses come from SavePointUpgradeManager::instance; the characters' conversations and the
// tutorial steps go on to `rest`, the link that serves them (today the pending stand-in). While no
// upgrade manager exists the upgrade calls go to `rest` as well.
#include <memory>

#include "game/player/PlayerStoryLink.h"

namespace game {

class SavePointUpgradeStoryLink : public PlayerStoryLink {
  public:
    explicit SavePointUpgradeStoryLink(std::unique_ptr<PlayerStoryLink> rest);  // rest not null

    void NpcCollision(engine::GameObject& npc) override;
    void CollisionSavePointUpgardeNpc() override;
    SavePointUpgradeAbility GetSavePointUpgradeAbility() const override;
    void ClearActiveTutorial(std::string_view questIndex) override;

  private:
    std::unique_ptr<PlayerStoryLink> rest_;
};

}  // namespace game
