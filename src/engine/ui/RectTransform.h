#pragma once
// Where a widget sits inside its parent: anchors (fractions of the parent rectangle), a pivot (fraction
// of its own), and the offsets of its lower-left and upper-right corners from their anchors. Canvas
// units (1920 × 1080 reference, scaled to the output), origin bottom-left, y up; the canvas turns the
// result into output pixels. The object's localScale scales the widget and its children about the pivot.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offsetMin{-50, -50};   // lower-left corner from the lower-left anchor
    Vec2 offsetMax{50, 50};     // upper-right corner from the upper-right anchor
    bool clipChildren = false;  // children are drawn and hit only inside this rectangle
    float alpha = 1;            // multiplies the opacity of this widget and everything under it

    // The pivot's position relative to the anchors' reference point (keeps the size when set).
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Size minus the anchors' span (the size itself when both anchors coincide); keeps the pivot still.
    Vec2 sizeDelta() const { return offsetMax - offsetMin; }
    void SetSizeDelta(Vec2 s);
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors at the parent's corners, edges `left` `bottom` `right` `top` in from the parent's.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Pure layout maths: the rectangle this transform gives inside `parent` (both canvas units).
    Rect ComputeIn(Rect parent) const;
    float WidthIn(Rect parent) const;

    // Results of the canvas's last layout; a layout a headless frame put off is done first.
    Rect rect() const { return Settled().rect_; }                       // canvas units, before scales
    Rect canvasRect() const { return Settled().canvasRect_; }           // canvas units, scales applied
    Rect screenRect() const { return Settled().screenRect_; }           // output pixels, top-left, y down
    std::optional<Rect> screenClip() const { return Settled().clip_; }  // the clip it is drawn under
    float worldAlpha() const { return Settled().worldAlpha_; }

  private:
    friend class Canvas;
    const RectTransform& Settled() const;
    Rect rect_, canvasRect_, screenRect_;
    std::optional<Rect> clip_;
    float worldAlpha_ = 1;
};

}  // namespace engine::ui
