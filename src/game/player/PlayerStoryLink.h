#pragma once
// What the cat asks of the characters and of progression: starting a character's conversation, the
// save point's upgrade character and current bonuses, and the tutorial steps it completes.
#include <string_view>

#include "game/data/SavePointUpgradeItem.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerStoryLink {
  public:
    virtual ~PlayerStoryLink() = default;

    // The cat interacts with the character on `npc` (the world clock is already stopped).
    virtual void NpcCollision(engine::GameObject& npc) = 0;
    // The cat interacts with the upgrade character (clock stopped, cat suspended).
    virtual void CollisionSavePointUpgardeNpc() = 0;
    // Bonuses of the save point's current stage.
    virtual SavePointUpgradeAbility GetSavePointUpgradeAbility() const = 0;
    // Marks a tutorial step done, by its name ("TUTORIAL_ACTIVE_GUIDE_1", ...).
    virtual void ClearActiveTutorial(std::string_view questIndex) = 0;
};

}  // namespace game
