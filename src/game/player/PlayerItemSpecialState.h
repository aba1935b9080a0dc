#pragma once
// Carrying a quest object: it cannot be eaten; dropping puts it back at its own place in the town
// (where its record puts it, not where the cat stands).
#include "game/player/PlayerItemState.h"

namespace game {

class PlayerItemSpecialState : public PlayerItemState {
  public:
    void ItemClick(Player& player, Callback endAction) override;
};

}  // namespace game
