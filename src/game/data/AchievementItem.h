#pragma once
// An achievement of the collection.
#include <string>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct AchievementItem : IArrayToDictionary {
    std::string id;
    std::string subjectLocalizationId;  // title
    std::string detailLocalizationId;   // description, shown once unlocked
    std::string spriteFileName;         // picture, shown once unlocked

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
