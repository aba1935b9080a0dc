#pragma once
// An ordinary item: food and things the cat can carry, eat or give away.
#include <string>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct ItemItem : IArrayToDictionary {
    std::string id;
    std::string spriteFileName;    // picture lying in the town, in the held-item tip, in liked-item lists
    std::string uiSpriteFileName;  // carried in the data; nothing reads it
    int hungry = 0;                // hunger restored when eaten
    int life = 0;                  // life restored when eaten; hungry and life both 0: cannot be eaten
    std::string nameLocalizationId;

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
