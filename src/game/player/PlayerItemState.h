#pragma once
// What a tap on the bubble above the cat does, by the kind of thing it carries. The states hold no
// data; the cat switches between its two instances when the carried item changes.
#include <functional>

namespace game {

class Player;

using Callback = std::function<void()>;

class PlayerItemState {
  public:
    virtual ~PlayerItemState() = default;
    // Opens the eat-or-drop window for the carried item. `endAction` restarts play; it runs exactly
    // once, whichever way the window closes.
    virtual void ItemClick(Player& player, Callback endAction) = 0;
};

}  // namespace game
