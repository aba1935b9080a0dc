#pragma once
// A horizontal value bar: a track, a fill from the left up to the value and a round handle. Values run
// from minValue to maxValue; display-only when `draggable` is false (gauges), otherwise set by pressing
// and dragging along the track. onValueChanged fires for every change made by the user or SetValue.
#include "engine/render/Picture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

class Slider : public Selectable {
  public:
    Slider();

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool draggable = true;
    UiEvent<float> onValueChanged;
    // What one key press moves the value by; 0 = 1 for whole numbers, else a tenth of the range.
    float step = 0;

    float value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded for wholeNumbers); notifies on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, Clamp01(t))); }
    // One step up (+1) or down (-1), as the keys move it; nothing unless it can be dragged.
    void Step(int direction);

    // Look. Pictures may be null (plain colours); track and fill are nine-sliced with `border`.
    PicturePtr trackPicture, fillPicture, handlePicture;
    Borders border;
    Color trackColor = Color::FromHex("#f2d7a6"), fillColor = Color::FromHex("#e08a5b"),
          handleColor = Color::White();
    float trackHeight = 0.5f;  // fraction of the widget's height
    float handleSize = 1.0f;   // diameter as a fraction of the widget's height; 0 hides the handle

    void Draw(UiPainter& painter) override;
    bool handlesPress() const override { return true; }
    bool handlesDrag() const override { return draggable; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

  private:
    void SetFromPointer(Vec2 screenPx);
    float Clean(float v) const;
    float value_ = 0;
};

}  // namespace engine::ui
