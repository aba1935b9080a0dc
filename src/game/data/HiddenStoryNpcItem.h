#pragma once
// A character of the hidden story.
#include <string>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct HiddenStoryNpcItem : IArrayToDictionary {
    std::string id;
    std::string runtimeAnimatorFileName;
    std::string cutSceneId;  // played when the cat meets it
    float x = 0.0f;          // units on the hidden story's map, around its middle
    float y = 0.0f;
    std::string titleLocalizationId;  // title in the fade after its cut-scene

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
