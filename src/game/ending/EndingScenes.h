#pragma once
// The staged scene of each ending: a backdrop in the town's style ("ending_<name>", the row's
// objectFileName in lower snake case without "Ending": EndingSurvival -> "ending_survival"), the town's
// own figures and props placed on it, a sign in the reader's script, and a camera of its own, since the
// scene stands away from the town where no other camera looks. Built hidden; placed by the manager.
#include <string>
#include <vector>

#include "game/data/EndingItem.h"

namespace engine {
class GameObject;
}

namespace game {

class EndingScenes {
  public:
    static constexpr float VIEW_HEIGHT = 10.8f;  // world units a backdrop is tall (1080 px)
    static constexpr int CAMERA_DEPTH = 5;       // over the town's cameras, should one be on

    struct Built {
        engine::GameObject* scene = nullptr;
        std::vector<engine::GameObject*> krParts;  // shown for every language but Japanese
        std::vector<engine::GameObject*> jpParts;  // shown for Japanese
    };

    // The scene of `row`, named row.objectFileName, hidden under `parent`.
    static Built Build(engine::GameObject* parent, const EndingItem& row);
    // "EndingSurvival" -> "ending_survival".
    static std::string BackdropName(const std::string& objectFileName);
};

}  // namespace game
