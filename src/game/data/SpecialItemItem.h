#pragma once
// A quest item that shows up in the town while a quest needs it.
#include <string>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct SpecialItemItem : IArrayToDictionary {
    std::string id;
    std::string spriteFileName;           // picture in the held-item tip
    std::string runtimeAnimatorFileName;  // controller of the object in the town
    float x = 0.0f;                       // where it appears, world units
    float y = 0.0f;
    std::string nameLocalizationId;

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
