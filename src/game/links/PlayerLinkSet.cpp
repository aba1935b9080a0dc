/*
 * Builds the cat together with the three links it talks through. The links are made first, because
 * the cat's template takes their raw pointers; the object is then created, and a PlayerLinkSet
 * added to it takes over ownership.
 */
#include "game/links/PlayerLinkSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/data/GameData.h"
#include "game/links/GamePlayerScreenLink.h"
#include "game/links/GamePlayerStoryLink.h"
#include "game/links/GamePlayerWorldLink.h"
#include "game/links/PlayerPendingStoryLink.h"
#include "game/player/Player.h"
#include "game/world/WorldManager.h"

namespace game {

// Defined here because the header only forward-declares the link types, and unique_ptr needs the
// complete type to delete them.
PlayerLinkSet::~PlayerLinkSet() = default;

Player* PlayerLinkSet::Build(WorldManager& world, const GameData& data, engine::GameObject* parent,
                             PlayerDef def) {
    engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
    auto worldLink = std::make_unique<GamePlayerWorldLink>(world);
    // Input comes from the same runtime that will hold the cat: the parent's, or the current one
    // when there is no parent.
    auto screenLink = std::make_unique<GamePlayerScreenLink>(rt.GetSystem<engine::Input>());
    // Play resumes through the world, which reaches the cat once its own links are installed.
    auto pendingLink = std::make_unique<PlayerPendingStoryLink>(data.GetSystem(), data.SavePointUpgradeDic(),
                                                                [&world] { world.ResumePlay(); });
    // Characters, upgrades and the tutorial answer through their managers; the stand-in when one is missing.
    auto storyLink = std::make_unique<GamePlayerStoryLink>(std::move(pendingLink));
    PlayerLinks links{worldLink.get(), screenLink.get(), storyLink.get()};
    engine::GameObject* root =
        rt.Instantiate(Player::Template(std::move(def), PlayerContent::FromGameData(data), links), parent);
    Player* player = root->GetComponent<Player>();
    auto* set = root->AddComponent<PlayerLinkSet>();
    // Moving a unique_ptr leaves the link object where it is, so the pointers given to the
    // template stay valid.
    set->world = std::move(worldLink);
    set->screen = std::move(screenLink);
    set->story = std::move(storyLink);
    return player;
}

}  // namespace game
