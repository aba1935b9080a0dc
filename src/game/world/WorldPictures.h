#pragma once
// Pictures of the town by file name, from GameData's picture lookup. Animators of world objects take
// Resolver() so their sprite tracks show the shipped pictures.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace game {

class WorldPictures {
  public:
    // The picture filed under `fileName`, or null when there is none (or no GameData).
    static std::shared_ptr<engine::Picture> Find(const std::string& fileName);
    static engine::PictureResolver Resolver();
};

}  // namespace game
