#pragma once
// The bubble above the cat that shows what it carries. The bubble object carries the tag "PlayerItem";
// the picture inside it is `itemSprite`.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Picture;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ItemToolTip : public engine::Component {
  public:
    static constexpr const char* TAG = "PlayerItem";

    engine::SpriteRenderer* itemSprite = nullptr;  // the picture slot; not owned

    // Shows `sprite` in the bubble (null empties it).
    void SetItemSprite(std::shared_ptr<engine::Picture> sprite);
};

}  // namespace game
