/*
 * Answers a tap on the bubble while a quest object is carried. Eating only ends the window and
 * shows a toast, whereas dropping asks the world to put the object back and then empties the cat's
 * hold.
 */
#include "game/player/PlayerItemSpecialState.h"

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "game/player/OnceCallback.h"
#include "game/player/Player.h"
#include "game/player/PlayerScreenLink.h"
#include "game/player/PlayerWorldLink.h"

namespace game {

void PlayerItemSpecialState::ItemClick(Player& player, Callback endAction) {
    Callback end = OnceCallback(std::move(endAction));
    if (!player.GetItemId()) {
        end();
        return;
    }
    // Taken by value because the drop callback needs the id later, when the window closes.
    const std::string itemId = *player.GetItemId();
    player.TargetPositionToCurrentPosition();
    PlayerScreenLink* screen = player.Links().screen;
    PlayerWorldLink* world = player.Links().world;
    Player* cat = &player;
    Callback eat = [end, screen] {
        end();
        screen->ShowToast("TOAST_POP_UI_CANT_EAT");
    };
    // The window keeps it past the frame: it reaches the cat only while it lives.
    Callback drop = engine::Guarded(cat, [end, world, cat, itemId] {
        end();
        world->AppearSpecialItem(itemId);
        cat->SetItemId(std::nullopt);
    });
    const SpecialItemItem* record = player.Content().FindSpecialItem(itemId);
    // An id without a record still opens the window, under its raw id, so the object can be
    // dropped.
    std::string name = record ? player.Content().Text(record->nameLocalizationId) : itemId;
    screen->ShowItemUsePopUp(name, std::move(eat), std::move(drop), end);
}

}  // namespace game
