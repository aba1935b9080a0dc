#pragma once
// One text of a language file.
#include <string>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct LocalizationItem : IArrayToDictionary {
    std::string key;  // text identifier
    std::string value;

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
