/*
 * Fills the set of pictures from a table that pairs each folder and file name with the field it
 * loads into.
 */
#include "game/hud/HudArt.h"

#include "game/shell/ArtSlot.h"

namespace game {

// Loads into a local set and moves it to the caller only once the whole table has succeeded, so a
// failure never leaves a mix of old and new pictures.
std::string HudArt::Load(const std::string& dataFolder, HudArt& out) {
    HudArt art;
    // The rows point into the local set, so it must stay in place until LoadArtSlots returns. A
    // new picture needs both a field and a row; without the row its field stays null.
    const ArtSlot slots[] = {
        {"hud", "hud_bar_frame", &art.barFrame},
        {"hud", "hud_bar_fill_time", &art.timeFill},
        {"hud", "hud_bar_fill_life", &art.lifeFill},
        {"hud", "hud_bar_fill_hunger", &art.hungerFill},
        {"hud", "hud_day_badge", &art.dayBadge},
        {"hud", "hud_button_round", &art.roundButton},
        {"hud", "hud_button_round_pressed", &art.roundButtonPressed},
        {"hud", "hud_interaction_button", &art.interactionButton},
        {"hud", "hud_interaction_button_pressed", &art.interactionButtonPressed},
        {"hud", "hud_effect_panel", &art.effectPanel},
        {"hud", "hud_under_attack", &art.underAttack},
        {"icons", "icon_clock", &art.clockIcon},
        {"icons", "icon_life", &art.lifeIcon},
        {"icons", "icon_hunger", &art.hungerIcon},
        {"icons", "icon_pause", &art.pauseIcon},
        {"icons", "icon_settings", &art.settingsIcon},
        {"icons", "icon_list", &art.listIcon},
        {"icons", "icon_interaction", &art.pawIcon},
        {"hud", "sleep_background", &art.sleepBackground},
        {"hud", "sleep_moon", &art.sleepMoon},
        {"hud", "sleep_cat", &art.sleepCat},
        {"hud", "sleep_zzz", &art.sleepZzz},
    };
    if (std::string error = LoadArtSlots(dataFolder, slots); !error.empty()) return error;
    out = std::move(art);
    return {};
}

}  // namespace game
