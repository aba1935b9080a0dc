#pragma once
// An ending of a run, reached through one character's liking (or by surviving or dying).
#include <string>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct EndingItem : IArrayToDictionary {
    std::string id;
    std::string npcId;  // empty for the survival and death endings
    int likeLevel = 0;  // like level that character must reach
    std::string endingLocalizationId;
    std::string objectFileName;  // scene object held by the ending manager
    float x = 0.0f;              // where that object is placed, world units
    float y = 0.0f;
    std::string titleLocalizationId;  // title in the ending collection
    std::string cutSceneId;           // played before the ending

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
