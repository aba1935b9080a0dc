/*
 * Loads the three title plaques through a slot table into a local TitleArt, which replaces the
 * caller's only when LoadArtSlots reports no error.
 */
#include "game/title/TitleArt.h"

#include "game/shell/ArtSlot.h"

namespace game {

std::string TitleArt::Load(const std::string& dataFolder, TitleArt& out) {
    TitleArt art;
    const ArtSlot slots[] = {
        {"title", "title_plaque_ko", &art.koTitle},
        {"title", "title_plaque_en", &art.enTitle},
        {"title", "title_plaque_jp", &art.jpTitle},
    };
    if (std::string error = LoadArtSlots(dataFolder, slots); !error.empty()) return error;
    out = std::move(art);
    return {};
}

}  // namespace game
