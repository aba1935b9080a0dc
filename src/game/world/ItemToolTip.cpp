/*
 * Swaps the picture in the bubble's slot, doing nothing while no slot is set.
 */
#include "game/world/ItemToolTip.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void ItemToolTip::SetItemSprite(std::shared_ptr<engine::Picture> sprite) {
    if (itemSprite) itemSprite->SetPicture(std::move(sprite));
}

}  // namespace game
