#pragma once
// The game's cat with the links it runs on today, owned by the cat's own object so they live exactly
// as long as the cat: the world link over `world`, the screen link over the window shell, and the
// story link over the character and upgrade managers, which hands what no manager answers (tutorial
// steps, a missing manager) to the pending story link.
#include <memory>

#include "engine/core/Component.h"
#include "game/player/PlayerDef.h"

namespace engine {
class GameObject;
}

namespace game {

class GameData;
class Player;
class PlayerScreenLink;
class PlayerStoryLink;
class PlayerWorldLink;
class WorldManager;

class PlayerLinkSet : public engine::Component {
  public:
    // Builds the cat under `parent` (null: a scene root) from loaded `data`. `world` may still be
    // before its Awake (the world's set-up builds its cat); neither is owned and both must outlive
    // the cat.
    static Player* Build(WorldManager& world, const GameData& data, engine::GameObject* parent = nullptr,
                         PlayerDef def = {});

    std::unique_ptr<PlayerWorldLink> world;
    std::unique_ptr<PlayerScreenLink> screen;
    std::unique_ptr<PlayerStoryLink> story;

    ~PlayerLinkSet() override;
};

}  // namespace game
