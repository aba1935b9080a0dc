#pragma once
// One line of a conversation with a character.
#include <string>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct DialogueItem : IArrayToDictionary {
    std::string id;
    std::string speakerLocalizationId;
    std::string contentLocalizationId;

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
