#include "game/dialogue/DialogueArt.h"

namespace game {

std::string DialogueArt::Load(const std::string& dataFolder, DialogueArt& out) {
    DialogueArt art;
    struct Slot {
        const char* folder;
        const char* name;
        engine::PicturePtr* target;
    } slots[] = {
        {"dialogue", "dialogue_window", &art.window},
        {"dialogue", "dialogue_name_tag", &art.nameTag},
        {"dialogue", "dialogue_gauge_fill", &art.gaugeFill},
        {"icons", "icon_heart", &art.heartIcon},
        {"icons", "icon_bad", &art.badIcon},
        {"icons", "icon_fist", &art.fistIcon},
        {"icons", "icon_continue", &art.continueIcon},
    };
    for (const Slot& s : slots) {
        std::string path = dataFolder + "/art/" + s.folder + "/" + s.name + ".svg";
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
