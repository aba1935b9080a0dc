/*
 * Loads the shell's pictures through a table pairing each file name with the field it fills.
 */
#include "game/shell/ShellArt.h"

#include "game/shell/ArtSlot.h"

namespace game {

std::string ShellArt::Load(const std::string& dataFolder, ShellArt& out) {
    // The slots point into this local, so an error partway through cannot leave `out` half filled.
    ShellArt art;
    const ArtSlot slots[] = {
        {"ui", "window_close", &art.closeIcon},      {"ui", "window_check", &art.checkIcon},
        {"ui", "window_toast", &art.toast},          {"ui", "window_loading", &art.loading},
        {"ui", "window_touch_ring", &art.touchRing}, {"ui", "window_touch_ring_soft", &art.touchRingSoft},
        {"ui", "window_paw_stamp", &art.pawStamp},
    };
    if (std::string error = LoadArtSlots(dataFolder, slots); !error.empty()) return error;
    out = std::move(art);
    return {};
}

}  // namespace game
