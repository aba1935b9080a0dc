#pragma once
// The cat's story link over the characters and the save-point upgrades: a touched character starts its
// conversation (Npc::Collision), the upgrade character its talk, the stage in effect gives the
// bonuses, and the tutorial hears of the steps done. Anything whose manager does not exist (instance
// null, or an object without an Npc) goes on to `rest`, the link that serves what no manager answers.
#include <memory>

#include "game/player/PlayerStoryLink.h"

namespace game {

class GamePlayerStoryLink : public PlayerStoryLink {
  public:
    explicit GamePlayerStoryLink(std::unique_ptr<PlayerStoryLink> rest);  // rest not null

    void NpcCollision(engine::GameObject& npc) override;
    void CollisionSavePointUpgardeNpc() override;
    SavePointUpgradeAbility GetSavePointUpgradeAbility() const override;
    void ClearActiveTutorial(std::string_view questIndex) override;

  private:
    std::unique_ptr<PlayerStoryLink> rest_;
};

}  // namespace game
