/*
 * Answers a tap on the bubble while food is carried by looking the food up and opening the
 * eat-or-drop window. The food's hungry and life values decide which eat and drop callbacks the
 * window gets.
 */
#include "game/player/PlayerItemNormalState.h"

#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "game/player/OnceCallback.h"
#include "game/player/Player.h"
#include "game/player/PlayerScreenLink.h"

namespace game {

void PlayerItemNormalState::ItemClick(Player& player, Callback endAction) {
    const std::optional<std::string>& held = player.GetItemId();
    const ItemItem* item = held ? player.Content().FindItem(*held) : nullptr;
    // Eat, drop and exit all share this one wrapper, so the promise to run endAction once covers
    // the three together.
    Callback end = OnceCallback(std::move(endAction));
    if (!item) {
        // Nothing to show: the cat carries no food after all.
        end();
        return;
    }
    player.TargetPositionToCurrentPosition();
    PlayerScreenLink* screen = player.Links().screen;
    Player* cat = &player;
    Callback eat, drop;
    // One non-zero value is enough, negative ones included: hungry 0 with life -5 still counts as
    // edible.
    if (item->hungry != 0 || item->life != 0) {
        // The window keeps these past the frame: they reach the cat only while it lives.
        eat = engine::Guarded(cat, [end, cat] {
            end();
            cat->UseItem();
        });
        drop = engine::Guarded(cat, [end, cat] {
            end();
            cat->SetItemId(std::nullopt);
        });
    } else {
        eat = [end, screen] {
            end();
            screen->ShowToast("TOAST_POP_UI_CANT_EAT");
        };
        drop = engine::Guarded(cat, [end, cat] {
            cat->SetItemId(std::nullopt);
            end();
        });
    }
    screen->ShowItemUsePopUp(player.Content().Text(item->nameLocalizationId), std::move(eat), std::move(drop),
                             end);
}

}  // namespace game
