#pragma once
// Carrying food: eating applies its values, dropping throws it away (it does not come back into the
// town). Food that does nothing cannot be eaten; the cat keeps it and a toast says so.
#include "game/player/PlayerItemState.h"

namespace game {

class PlayerItemNormalState : public PlayerItemState {
  public:
    void ItemClick(Player& player, Callback endAction) override;
};

}  // namespace game
