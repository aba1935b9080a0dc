/*
 * Turns a finger's position, or the axes of the Input system, into a stick value and places the
 * knob to match. Both sources pass through SetAxes, so limiting and snapping are the same for
 * each. dragged_ decides which one rules: a press sets it, and Update leaves the axes alone until
 * Reset clears it.
 */
#include "engine/ui/Joystick.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Joystick::Reset() {
    axes_ = {};
    dragged_ = false;
}

void Joystick::SetAxes(Vec2 a) {
    float len = a.Length();
    // Keeps the direction and cuts the length: (3, 4) becomes (0.6, 0.8).
    if (len > 1) a = a / len, len = 1;
    if (snapToEightDirections && len > 0) {
        float step = std::numbers::pi_v<float> / 4;
        // Steps are 45°: a push at 30° is 0.67 steps, rounds to 1 and becomes 45°. The length is
        // kept, so half a push stays half.
        float ang = std::round(std::atan2(a.y, a.x) / step) * step;
        a = {std::cos(ang) * len, std::sin(ang) * len};
        // Exact zeros on the axes a direction does not use (cos 90° is not quite 0 in floats).
        if (std::abs(a.x) < 1e-5f) a.x = 0;
        if (std::abs(a.y) < 1e-5f) a.y = 0;
    }
    axes_ = {std::clamp(a.x, -1.0f, 1.0f), std::clamp(a.y, -1.0f, 1.0f)};
}

void Joystick::Update() {
    if (dragged_ || !followInput) return;
    if (auto* in = runtime().GetSystem<Input>()) SetAxes(in->axes());
}

void Joystick::PreLayout(float width) {
    if (!knob) return;
    float r = radius > 0 ? radius : width * 0.5f;
    knob->SetAnchoredPosition({axes_.x * r, axes_.y * r});
}

void Joystick::SetFromPointer(Vec2 p) {
    auto* rt = rectTransform();
    Canvas* c = canvas();
    if (!rt || !c) return;
    Vec2 centre = rt->screenRect().center();
    // Pointer positions are screen pixels, so the canvas radius is scaled: 100 units at a factor
    // of 1.5 are 150 pixels.
    float r = (radius > 0 ? radius : rt->rect().w * 0.5f) * c->scaleFactor();
    if (r <= 0) return;
    // Screen y grows downwards and the axes have y up, hence the swapped subtraction.
    SetAxes({(p.x - centre.x) / r, (centre.y - p.y) / r});
}

void Joystick::OnPointerDown(const PointerEvent& e) {
    dragged_ = true;
    SetFromPointer(e.position);
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (dragged_) SetFromPointer(e.position);
}

void Joystick::OnPointerUp(const PointerEvent&) {
    Reset();
}

void Joystick::OnDisable() {
    // Without this, a stick disabled in mid-drag would keep its last axes and go on ignoring
    // Input.
    Reset();
    Widget::OnDisable();
}

}  // namespace engine::ui
