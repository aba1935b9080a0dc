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
    // Replaces the picture (null shows nothing).
    void SetSprite(std::shared_ptr<engine::Picture> sprite);

    void Awake() override;

  private:
    engine::SpriteRenderer* sprite_ = nullptr;
};

}  // namespace game
