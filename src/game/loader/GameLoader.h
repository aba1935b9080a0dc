#pragma once
// The one object of the game scene (scene 1). On its first frame it creates the game managers in their
// fixed order, each only when its class has no instance (so loading the scene again creates nothing),
// deactivates the entry loader and opens the title window. Every manager reads the ones created before
// it, and the title window's first actions expect all of them in place.
#include <functional>
#include <string>

#include "game/core/SingleInstance.h"
#include "game/loader/ManagerTemplate.h"

namespace game {

// Template references; an empty one is a manager this build does not have, and is skipped.
struct GameLoaderDef {
    ManagerTemplate worldManager;
    ManagerTemplate npcManager;
    ManagerTemplate endingManager;
    ManagerTemplate cutSceneManager;
    ManagerTemplate savePointUpgradeManager;
    ManagerTemplate npcLikeItemADManager;
    ManagerTemplate backButtonManager;
    ManagerTemplate gpgsManager;
    ManagerTemplate achievementManager;
    ManagerTemplate tutorialManager;
    ManagerTemplate hiddenStoryManager;
    ManagerTemplate aStarManager;
    // Run once every manager stands, to open the title window; the game scene, having no title window,
    // starts the day here instead (see BuildGameScene). May be empty.
    std::function<void()> showTitle;
    // Called once if a manager cannot be built, with the reason; may be empty.
    std::function<void(const std::string& message)> onFailure;
};

class GameLoader : public SingleInstance<GameLoader, Survival::Never> {
  public:
    explicit GameLoader(GameLoaderDef def);

    // The creation step (first frame; runs to the end in that frame).
    void Start() override;

    // The managers in creation order: the cloud manager comes last although its field stands earlier.
    // Each entry is created only when absent. False, with failure() set, when one cannot be built; the
    // ones after it are not created.
    bool CreateManagers();
    const std::string& failure() const { return failure_; }
    // True once the creation step has run (whether or not it failed).
    bool IsDone() const { return done_; }

    GameLoaderDef def;

  private:
    std::string failure_;
    bool done_ = false;
};

}  // namespace game
