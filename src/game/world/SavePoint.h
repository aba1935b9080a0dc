#pragma once
// Where the cat lies down for the night: a picture that changes with the upgrade stage and a box area.
// Tag "SavePoint".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class Picture;
class Runtime;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SavePoint : public engine::Component {
  public:
    static constexpr const char* TAG = "SavePoint";

    static engine::Prefab Template();
    // Stand-in while save-point upgrades are not built: the save point of the first stage (its record's
    // place and picture, the area sized to the picture's foot), as a scene root. Null when the data
    // names no first stage.
    static SavePoint* CreateFirstStage(engine::Runtime& runtime);

    // Replaces the picture (null shows nothing).
    void SetSprite(std::shared_ptr<engine::Picture> sprite);

    void Awake() override;

  private:
    engine::SpriteRenderer* sprite_ = nullptr;
};

}  // namespace game
