#pragma once
// The game scene, composed: the one place that builds the game's managers and wires each to its
// partners through the link sets of game/links (see docs/game-architecture.md). The world manager comes
// with everything it drives: the town read from the data folder's map, the first stage's save point,
// the cat, and the path grid laid over the town; all of it survives scene loads with the manager.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/loader/ManagerTemplate.h"

namespace engine {
class Runtime;
}

namespace game {

struct TownMapData;

// The town map, relative to the data folder.
inline constexpr const char* TOWN_MAP_FILE = "maps/town.tmj";
// Path grid resolution and the clearance that keeps the cat's walk off wall corners, world units.
inline constexpr float TOWN_GRID_CELL = 0.25f;
inline constexpr float TOWN_GRID_CLEARANCE = 0.15f;

// World rectangle the map's diamond covers.
engine::Rect TownArea(const TownMapData& map);

// Builds the world manager over `dataFolder`'s town. Its fault ("" when built) names the map file and
// what is wrong, a picture the map asks for that the game lacks, or why the cat could not be built.
ManagerTemplate WorldManagerTemplate(std::string dataFolder);

// Builds the game scene's objects over `dataFolder` (the town map is read from there); `onFailure`
// hears of a manager that cannot be built. There is no title window: the first day starts as soon as
// the managers are in place.
void BuildGameScene(engine::Runtime& runtime, const std::string& dataFolder,
                    std::function<void(const std::string& message)> onFailure = {});

}  // namespace game
