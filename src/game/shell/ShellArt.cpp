#include "game/shell/ShellArt.h"

namespace game {

std::string ShellArt::Load(const std::string& dataFolder, ShellArt& out) {
    ShellArt art;
    struct Slot {
        const char* name;
        engine::PicturePtr* target;
    } slots[] = {
        {"window_close", &art.closeIcon},      {"window_check", &art.checkIcon},
        {"window_toast", &art.toast},          {"window_loading", &art.loading},
        {"window_touch_ring", &art.touchRing}, {"window_touch_ring_soft", &art.touchRingSoft},
        {"window_paw_stamp", &art.pawStamp},
    };
    for (const Slot& s : slots) {
        std::string path = dataFolder + "/art/ui/" + s.name + ".svg";
        std::string error;
        engine::PicturePtr picture = engine::Picture::Load(path, &error);
        if (!picture) return error.empty() ? path + ": cannot be loaded" : error;
        picture->pivot = {0.5f, 0.5f};
        *s.target = std::move(picture);
    }
    out = std::move(art);
    return {};
}

}  // namespace game
