#pragma once
// Where the tables put things in the town: suppliers, special items, characters and their gifts, quest
// rewards, the save point stages and the upgrade character. Each position must lie on the town map and
// outside every wall outline; otherwise the object stands off the drawn town or where the cat cannot
// reach it. (Cut-scene, ending and hidden-story positions belong to their own scenes and are not checked.)
#include <string>

#include "game/world/TownMap.h"
#include "tools/content/CheckContext.h"

namespace content {

// `mapName` names the map in messages ("town.tmj").
void CheckPlacementRules(CheckContext& ctx, const game::TownMapData& map, const std::string& mapName);

}  // namespace content
