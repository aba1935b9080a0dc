#pragma once
// Grows a window on a tall (portrait) canvas. The canvas keeps its 1920-unit width there and only
// grows taller, so a window laid out for 1080p would sit small in the middle of a phone held upright.
// Instead of scaling the drawing (which would stretch the rendered text and blur it), this multiplies
// the window's own layout: every offset below the window's root (and the root's, when it is not
// stretched), every font size and every nine-slice corner, so text is rasterised at its new size.
// Sits on the window's root, added last when the window is built; it takes no pointer and draws nothing.
// The sizes are recorded once, at Awake: a window that moves or resizes its own widgets at run time
// (a handle, a scrolling list) is built without it, or its changes are undone when the screen turns.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class PortraitFit : public engine::ui::Widget {
  public:
    PortraitFit() { raycastTarget = false; }

    float portraitScale = 1.35f;  // layout multiplier on a portrait canvas, >= 1
    float portraitAspect = 1.2f;  // canvas height / width from which the canvas counts as portrait

    float appliedScale() const { return applied_; }

    void Awake() override;                 // records the window's sizes as built
    void PreLayout(float width) override;  // applies the multiplier for the canvas's current shape

  private:
    struct Offsets {
        engine::ui::RectTransform* rect;
        engine::Vec2 offsetMin, offsetMax;
    };
    void Apply(float scale);
    std::vector<Offsets> rects_;
    std::vector<std::pair<engine::ui::Text*, float>> fonts_;
    std::vector<std::pair<engine::ui::Image*, float>> corners_;
    float applied_ = 1;
};

}  // namespace game
