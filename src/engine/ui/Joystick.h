#pragma once
// The on-screen stick: drag the knob within the base's radius; the axes are the knob's offset over the
// radius, each in [-1, 1] with y up. While no finger holds it, the keyboard and controller axes from
// Input drive it (and the knob shows them). Releasing the finger springs it back to zero.
#include "engine/ui/Widget.h"

namespace engine::ui {

class RectTransform;

class Joystick : public Widget {
  public:
    Joystick() { raycastTarget = false; }  // the base image takes the pointer
    RectTransform* knob = nullptr;         // moved to show the axes; may be null
    float radius = 0;                      // canvas units; 0 = half the base's width
    bool snapToEightDirections = false;
    bool followInput = true;  // keyboard and controller axes feed it when not dragged

    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    Vec2 axes() const { return axes_; }
    void Reset();
    // Sets the axes as a drag would (clamped to the unit circle, snapped when asked).
    void SetAxes(Vec2 a);
    bool isDragged() const { return dragged_; }

    void Update() override;
    void PreLayout(float width) override;
    bool handlesPress() const override { return true; }
    bool handlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;

  private:
    void SetFromPointer(Vec2 screenPx);
    Vec2 axes_;
    bool dragged_ = false;
};

}  // namespace engine::ui
