#pragma once
// The cat's story link for what no manager answers (GamePlayerStoryLink hands it on when the manager
// of the characters, the save-point upgrades or the tutorial is missing):
//   - the save point's bonuses are those of the first stage's record (SystemItem.savePointUpgradeList[0]
//     in the upgrade table), the stage a new run stands at; none when the table has no such row;
//   - a character or the upgrade character cannot start a conversation: play resumes at once through
//     `resumePlay`, as it does when a character has nothing left to say;
//   - tutorial steps have nobody to report to and are dropped.
#include <functional>

#include "game/data/Dictionary.h"
#include "game/data/SavePointUpgradeItem.h"
#include "game/data/SystemItem.h"
#include "game/player/PlayerStoryLink.h"

namespace game {

class PlayerPendingStoryLink : public PlayerStoryLink {
  public:
    // Tables not owned; they must outlive the link. `resumePlay` restarts the world clock and the cat.
    PlayerPendingStoryLink(const SystemItem& system,
                           const Dictionary<std::string, SavePointUpgradeItem>& stages,
                           std::function<void()> resumePlay);

    void NpcCollision(engine::GameObject& npc) override;
    void CollisionSavePointUpgardeNpc() override;
    SavePointUpgradeAbility GetSavePointUpgradeAbility() const override;
    void ClearActiveTutorial(std::string_view questIndex) override;

  private:
    const SystemItem& system_;
    const Dictionary<std::string, SavePointUpgradeItem>& stages_;
    std::function<void()> resumePlay_;
};

}  // namespace game
