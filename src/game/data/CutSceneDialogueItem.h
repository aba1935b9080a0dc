#pragma once
// One line of a cut-scene.
#include <string>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct CutSceneDialogueItem : IArrayToDictionary {
    std::string id;
    std::string contentLocalizationId;
    std::string speakerLocalizationId;
    bool isAnimationIndexInc = false;  // the scene's animation step advances when this line ends
    std::string spriteFileName;        // portrait beside the line; empty = none

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
