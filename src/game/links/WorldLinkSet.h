#pragma once
// The world manager's partners in the running game, owned by the manager's own object so they live
// exactly as long as the day they serve: the cat over `player`, the play camera, the windows over the
// window shell and the progress managers. Installed from the world manager's template set-up, before
// its Awake; a link the builder already filled (a test's recording double) is kept as it is.
#include <memory>

#include "engine/core/Component.h"

namespace game {

class WorldCatLink;
class WorldManager;
class WorldWindowsLink;

class WorldLinkSet : public engine::Component {
  public:
    // Fills every link of `world` still null with the game's adapter; the cat's needs `world.player`,
    // the camera's the game camera and the windows' the window shell (each skipped while missing).
    static WorldLinkSet* Install(WorldManager& world);

    ~WorldLinkSet() override;

  private:
    std::unique_ptr<WorldCatLink> cat_;
    std::unique_ptr<WorldWindowsLink> windows_;
};

}  // namespace game
