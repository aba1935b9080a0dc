#pragma once
// A cut-scene: an object of the cut-scene manager and the lines it plays.
#include <string>
#include <vector>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct CutSceneItem : IArrayToDictionary {
    std::string id;
    std::string objectFileName;                       // scene object held by the cut-scene manager
    std::vector<std::string> cutSceneDialogueIdList;  // CutSceneDialogueItem ids in playing order
    float x = 0.0f;                                   // where the object is placed, world units
    float y = 0.0f;

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
