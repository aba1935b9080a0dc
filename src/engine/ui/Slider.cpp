/*
 * Keeps a value within a range, draws it as a bar and turns pointer positions and steps into new
 * values. A press or drag becomes a fraction in SetFromPointer, then passes through
 * SetNormalizedValue to SetValue, which cleans it and notifies on a change. SetFromPointer and
 * Draw inset the track by the same half handle at both ends, so they must change together or the
 * handle will drift from the pointer.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

Slider::Slider() {
    raycastTarget = true;              // it draws its own track
    colors.disabled = Color::White();  // a gauge looks the same whether it can be dragged
}

float Slider::Clean(float v) const {
    // minValue may be the larger of the two, but std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    v = Clean(v);
    // Compared after cleaning, so a drag that keeps rounding to the same whole number notifies
    // once.
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(value_);
}

void Slider::Step(int direction) {
    if (!interactable || !draggable || direction == 0) return;
    float s = step > 0 ? step : (wholeNumbers ? 1.0f : std::abs(maxValue - minValue) / 10);
    // The direction is along the track, whichever way the range runs.
    SetValue(value_ + (maxValue >= minValue ? s : -s) * float(direction > 0 ? 1 : -1));
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetFromPointer(Vec2 p) {
    auto* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->screenRect();
    float h = handleSize * r.h;
    // A 200 pixel track with a 20 pixel handle has a span of 180, so a press 100 pixels in gives
    // (100 - 10) / 180 = 0.5. The minimum of 1 prevents division by zero when the handle is as
    // wide as the track.
    float x0 = r.x + h * 0.5f, span = std::max(1.0f, r.w - h);  // the handle's centre stays on the track
    SetNormalizedValue((p.x - x0) / span);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (interactable && draggable) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (interactable && draggable) SetFromPointer(e.position);
}

void Slider::Draw(UiPainter& painter) {
    Rect r = painter.rect();
    float th = r.h * trackHeight;
    Rect track{r.x, r.y + (r.h - th) * 0.5f, r.w, th};
    auto draw = [&](const PicturePtr& pic, Rect d, Color c) {
        if (pic && !border.empty())
            painter.DrawSliced(*pic, border, 1, d, c);
        else
            painter.DrawPicture(pic.get(), d, c);
    };
    Color tint = color;
    // The slider draws itself, so the pressed colour has to be applied here; other states keep its
    // own colour.
    if (state() == SelectionState::Pressed) tint = colors.pressed;
    auto mul = [&](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
    draw(trackPicture, track, mul(trackColor));
    float hd = handleSize * r.h;
    float cx = r.x + hd * 0.5f + (r.w - hd) * normalizedValue();
    if (handleSize <= 0) cx = r.x + r.w * normalizedValue();
    Rect fill{track.x, track.y, cx - track.x, track.h};
    if (fill.w > 0.5f) {
        // The fill keeps its rounded left end even when short: it never gets narrower than its height.
        if (fill.w < track.h && fillPicture) fill.w = std::min(track.h, cx - track.x + track.h * 0.5f);
        draw(fillPicture, fill, mul(fillColor));
    }
    if (hd > 0)
        painter.DrawPicture(handlePicture.get(), Rect{cx - hd * 0.5f, r.y + (r.h - hd) * 0.5f, hd, hd},
                            mul(handleColor));
}

}  // namespace engine::ui
