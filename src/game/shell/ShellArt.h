#pragma once
// The pictures of the shell's own windows (content/art/ui/window_*.svg). Every one may be null: the
// window then draws plain colours, as with the plain theme in tests.
#include <string>

#include "engine/render/Picture.h"

namespace game {

struct ShellArt {
    engine::PicturePtr closeIcon;      // round close button (pause, quit prompt)
    engine::PicturePtr checkIcon;      // tick on the one-button alert's pill
    engine::PicturePtr toast;          // nine-slice pill behind a toast's text
    engine::PicturePtr loading;        // the loading indicator
    engine::PicturePtr touchRing;      // the touch effect, first half
    engine::PicturePtr touchRingSoft;  // the touch effect, fading second half
    engine::PicturePtr pawStamp;       // decoration in the corner of message panels

    // Reads every picture from <dataFolder>/art/ui/. Empty on success, else the file and what is wrong;
    // on failure `out` is left as it was.
    static std::string Load(const std::string& dataFolder, ShellArt& out);
};

}  // namespace game
