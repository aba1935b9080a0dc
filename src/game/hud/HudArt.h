#pragma once
// The pictures of the play display, the joystick window, the hit flash and the sleep screen
// (content/art/hud/*.svg and the shared icons in content/art/icons/). Every one may be null: the
// windows then draw plain colours, as with the plain theme in tests.
#include <string>

#include "engine/render/Picture.h"

namespace game {

struct HudArt {
    engine::PicturePtr barFrame;                         // pill behind each bar, nine-sliced
    engine::PicturePtr timeFill, lifeFill, hungerFill;   // the bars' fills, nine-sliced
    engine::PicturePtr dayBadge;                         // tag behind "D-9"
    engine::PicturePtr roundButton, roundButtonPressed;  // pause, settings, list
    engine::PicturePtr interactionButton, interactionButtonPressed;
    engine::PicturePtr effectPanel;  // card behind the eating effect
    engine::PicturePtr underAttack;  // red edge of the hit flash
    engine::PicturePtr clockIcon, lifeIcon, hungerIcon, pauseIcon, settingsIcon, listIcon, pawIcon;
    engine::PicturePtr sleepBackground, sleepMoon, sleepCat, sleepZzz;

    // Reads every picture from <dataFolder>/art/hud/ and <dataFolder>/art/icons/. Empty on success,
    // else the file and what is wrong; on failure `out` is left as it was.
    static std::string Load(const std::string& dataFolder, HudArt& out);
};

}  // namespace game
