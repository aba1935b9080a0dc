#pragma once
// The title screen's pictures: the name plaque in its three forms (Korean, Japanese, every other
// language), each with the game's name in that script written over it by the window.
#include <string>

#include "engine/render/Picture.h"

namespace game {

struct TitleArt {
    engine::PicturePtr koTitle, enTitle, jpTitle;

    // Reads every picture from <dataFolder>/art/title/. Empty on success, else the file and what is
    // wrong; on failure `out` is left as it was.
    static std::string Load(const std::string& dataFolder, TitleArt& out);
};

}  // namespace game
