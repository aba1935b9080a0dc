/*
 * Looks a picture up in GameData's sprite dictionary on each call, so a resolver holds no state
 * and can be made before GameData exists.
 */
#include "game/world/WorldPictures.h"

#include "game/data/GameData.h"

namespace game {

std::shared_ptr<engine::Picture> WorldPictures::Find(const std::string& fileName) {
    if (!GameData::instance || fileName.empty()) return nullptr;
    const SpritePtr* found = GameData::instance->SpriteFileDic().Find(fileName);
    return found ? *found : nullptr;
}

engine::PictureResolver WorldPictures::Resolver() {
    return [](const std::string& name) { return Find(name); };
}

}  // namespace game
