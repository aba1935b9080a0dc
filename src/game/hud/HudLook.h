#pragma once
// The pieces the play display, the joystick window and the sleep screen share: icons that never take
// the pointer, framed bars and round picture buttons. With a picture missing each draws plain shapes
// in the theme's colours.
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/UiBuilder.h"
#include "game/hud/HudArt.h"

namespace game {

class HudLook {
  public:
    // An icon of `size` × `size` canvas units; a cream disc without a picture.
    static engine::ui::UiBuilder Icon(const engine::ui::UiBuilder& parent, std::string name,
                                      const engine::PicturePtr& picture, float size);
    // A display-only bar: the frame image `frameName` holding the slider `sliderName` inset by the
    // frame's outline. Returns the frame; size and place it.
    static engine::ui::UiBuilder Bar(const engine::ui::UiBuilder& parent, std::string frameName,
                                     std::string sliderName, const engine::PicturePtr& frame,
                                     const engine::PicturePtr& fill, engine::Color fallback);
    // A round button of the given diameter with a centred icon (two-thirds of it) and no label.
    static engine::ui::UiBuilder RoundButton(const engine::ui::UiBuilder& parent, std::string name,
                                             const HudArt& art, const engine::PicturePtr& icon,
                                             float diameter);
};

}  // namespace game
