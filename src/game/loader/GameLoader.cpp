#include "game/loader/GameLoader.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/StartupErrorScreen.h"

namespace game {

GameLoader::GameLoader(GameLoaderDef d) : def(std::move(d)) {}

bool GameLoader::CreateManagers() {
    engine::Runtime& rt = runtime();
    // The order is part of the game: a manager may read, when created, any manager above it. A manager
    // that joins the game fills its template in the game scene; its line here already stands in place.
    const ManagerTemplate* order[] = {
        &def.worldManager,             // day clock, pools, saved world state
        &def.npcManager,               // one object per character record
        &def.endingManager,            // saved endings
        &def.cutSceneManager,          // cut-scene objects
        &def.savePointUpgradeManager,  // upgrade character placed from the SYSTEM row
        &def.npcLikeItemADManager,     // saved liked-item flags
        &def.backButtonManager,        // the back-key stack
        &def.achievementManager,       // saved achievements
        &def.tutorialManager,          // saved tutorial progress
        &def.hiddenStoryManager,       // hidden-story characters
        &def.aStarManager,             // grid re-scans
        &def.gpgsManager,              // cloud saves, last of all
    };
    for (const ManagerTemplate* manager : order) {
        if (std::string error = manager->CreateIfAbsent(rt); !error.empty()) {
            failure_ = std::move(error);
            return false;
        }
    }
    return true;
}

void GameLoader::Start() {
    if (instance != this) return;
    // The managers read only tables that are loaded and checked by now, so a fault here is one of the
    // build itself; it is said the way a start-up fault is, and the title stays shut.
    if (!CreateManagers()) {
        StartupErrorScreen::Show(runtime(), failure_);
        if (def.onFailure) def.onFailure(failure_);
        done_ = true;
        return;
    }
    if (EntryLoader::instance) EntryLoader::instance->gameObject()->SetActive(false);
    if (def.showTitle) def.showTitle();
    done_ = true;
}

}  // namespace game
