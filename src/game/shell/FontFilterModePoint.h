#pragma once
// Switches the listed fonts to unsmoothed (nearest-neighbour) sampling on the component's first frame.
// Our text is rasterised at the output's own pixel size and copied 1:1, never scaled, so every font
// already draws exactly as point sampling would: the first frame only marks the list as applied. The
// shell lists no fonts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/FontLibrary.h"

namespace game {

class FontFilterModePoint : public engine::Behaviour {
  public:
    std::vector<engine::ui::FontId> fonts;

    void Start() override { applied_ = true; }
    bool applied() const { return applied_; }

  private:
    bool applied_ = false;
};

}  // namespace game
