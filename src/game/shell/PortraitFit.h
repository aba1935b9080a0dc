#pragma once
// Grows a window on a tall (portrait) canvas. The canvas keeps its 1920-unit width there and only
// grows taller, so a window laid out for 1080p would sit small in the middle of a phone held upright.
// Instead of scaling the drawing (which would stretch the rendered text and blur it), this multiplies
// the window's own layout: every offset below the window's root (and the root's, when it is not
// stretched), every font size, every nine-slice corner and the gaps of stacked lists, so text is
// rasterised at its new size. Widgets with a PortraitPlace move to it on a portrait canvas (a window
// arranged anew for the shape, one column where landscape has two) and are grown there.
// Sits on the window's root, added last when the window is built (a window that wants its own
// portraitScale adds it in its Build, and the shell keeps that one); it takes no pointer and draws
// nothing. The sizes are recorded once, at Awake, and for widgets made later through Adopt: a window
// that moves or resizes its own widgets at run time (a handle) is built without it, or its changes
// are undone when the screen turns.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"
#include "game/shell/PortraitPlace.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
class VerticalLayout;
}  // namespace engine::ui

namespace game {

class PortraitFit : public engine::ui::Widget {
  public:
    PortraitFit() { raycastTarget = false; }

    float portraitScale = 1.35f;  // layout multiplier on a portrait canvas, >= 1
    float portraitAspect = 1.2f;  // canvas height / width from which the canvas counts as portrait

    float appliedScale() const { return applied_; }
    bool portrait() const { return portrait_; }

    // Records the sizes of `built`, a subtree made under a fitted window after it was built (the
    // rows of a list), and gives it the window's current shape. Nothing when no window above it has
    // a PortraitFit.
    static void Adopt(engine::GameObject* built);

    void Awake() override;                 // records the window's sizes as built
    void PreLayout(float width) override;  // applies the multiplier for the canvas's current shape

  private:
    struct Rect {
        engine::ui::RectTransform* rect;
        PortraitPlace::Placement landscape;
        const PortraitPlace* place;  // null: the landscape place in both shapes
    };
    struct Stack {
        engine::ui::VerticalLayout* layout;
        float spacing, left, right, top, bottom;
    };
    void Record(engine::GameObject* subtree, size_t& rects, size_t& fonts, size_t& corners, size_t& stacks);
    // Applies the current shape to the records from the given indices on.
    void Apply(float scale, bool portrait, size_t rects = 0, size_t fonts = 0, size_t corners = 0,
               size_t stacks = 0);
    std::vector<Rect> rects_;
    std::vector<std::pair<engine::ui::Text*, float>> fonts_;
    std::vector<std::pair<engine::ui::Image*, float>> corners_;
    std::vector<Stack> stacks_;
    float applied_ = 1;
    bool portrait_ = false;
};

}  // namespace game
