/*
 * Fills the world's empty links with adapters, using whatever player, camera and shell exist at
 * the time of the call.
 */
#include "game/links/WorldLinkSet.h"

#include "engine/core/GameObject.h"
#include "game/links/GameWorldCatLink.h"
#include "game/links/GameWorldProgressLink.h"
#include "game/links/GameWorldWindowsLink.h"
#include "game/shell/CanvasManager.h"
#include "game/world/GameCamera.h"
#include "game/world/WorldManager.h"

namespace game {

WorldLinkSet::~WorldLinkSet() = default;

WorldLinkSet* WorldLinkSet::Install(WorldManager& world) {
    auto* set = world.gameObject()->AddComponent<WorldLinkSet>();
    WorldManager::Links& links = world.links;
    if (!links.cat && world.player) {
        set->cat_ = std::make_unique<GameWorldCatLink>(*world.player);
        links.cat = set->cat_.get();
    }
    // The camera is borrowed, not owned by the set, and the link stays null if there is no camera
    // yet.
    if (!links.gameCamera) links.gameCamera = GameCamera::instance;
    if (!links.windows && CanvasManager::instance) {
        set->windows_ = std::make_unique<GameWorldWindowsLink>();
        links.windows = set->windows_.get();
    }
    // The progress link is itself a component, so the world's object owns it and the set needs no
    // member for it.
    if (!links.progress) links.progress = world.gameObject()->AddComponent<GameWorldProgressLink>();
    return set;
}

}  // namespace game
