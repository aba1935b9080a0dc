#pragma once
// Builds one cut-scene object from its stage file: a hidden root carrying the timeline's Animator and
// the CutScene component, a "camera" child that draws only the cut-scene layer, one child per object
// (pictures from GameData, named as in the file so the timeline's tracks find them) and one per sound
// source. Names GameData lacks build objects without a picture or a clip, as the content check
// refuses them before they ship.
#include <vector>

#include "game/cutscene/CutSceneFile.h"

namespace engine {
class GameObject;
}

namespace game {

struct CutSceneStage {
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> japaneseObjects;     // objects of language "jp"
    std::vector<engine::GameObject*> notJapaneseObjects;  // objects of language "notJp"

    // Builds under `parent` (which must not be null); the root is left hidden.
    static CutSceneStage Build(const CutSceneFile& file, engine::GameObject* parent);
};

}  // namespace game
