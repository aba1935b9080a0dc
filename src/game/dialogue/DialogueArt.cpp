/*
 * Loads the dialogue pictures through a table pairing each folder and file name with the field it
 * fills.
 */
#include "game/dialogue/DialogueArt.h"

#include "game/shell/ArtSlot.h"

namespace game {

std::string DialogueArt::Load(const std::string& dataFolder, DialogueArt& out) {
    DialogueArt art;
    // The slots point into the local `art`, so an error partway leaves `out` untouched; it is
    // assigned only once LoadArtSlots reports none.
    const ArtSlot slots[] = {
        {"dialogue", "dialogue_window", &art.window},
        {"dialogue", "dialogue_name_tag", &art.nameTag},
        {"dialogue", "dialogue_gauge_fill", &art.gaugeFill},
        {"icons", "icon_heart", &art.heartIcon},
        {"icons", "icon_bad", &art.badIcon},
        {"icons", "icon_fist", &art.fistIcon},
        {"icons", "icon_continue", &art.continueIcon},
    };
    if (std::string error = LoadArtSlots(dataFolder, slots); !error.empty()) return error;
    out = std::move(art);
    return {};
}

}  // namespace game
