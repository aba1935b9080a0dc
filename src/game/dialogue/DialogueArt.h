#pragma once
// The pictures of the dialogue windows (content/art/dialogue/*.svg and the shared icons in
// content/art/icons/). Every one may be null: the windows then draw plain colours, as with the plain
// theme in tests.
#include <string>

#include "engine/render/Picture.h"

namespace game {

struct DialogueArt {
    engine::PicturePtr window;     // the line players' panel, nine-sliced
    engine::PicturePtr gaugeFill;  // the like gauge's fill, sliced like the theme's slider track
    engine::PicturePtr nameTag;    // pill behind the speaker's name, nine-sliced
    engine::PicturePtr heartIcon, badIcon, fistIcon, continueIcon;

    // Reads every picture from <dataFolder>/art/dialogue/ and <dataFolder>/art/icons/. Empty on
    // success, else the file and what is wrong; on failure `out` is left as it was.
    static std::string Load(const std::string& dataFolder, DialogueArt& out);
};

}  // namespace game
