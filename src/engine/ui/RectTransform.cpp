/*
 * Converts between stored anchors and offsets and the position, size and rectangle that callers
 * work with. The setters change only the stored values, while Settled completes a postponed layout
 * before a getter reads its results.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiSystem.h"

namespace engine::ui {

const RectTransform& RectTransform::Settled() const {
    UiSystem::LayOutPutOff();
    return *this;
}

Vec2 RectTransform::anchoredPosition() const {
    return {Lerp(offsetMin.x, offsetMax.x, pivot.x), Lerp(offsetMin.y, offsetMax.y, pivot.y)};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec2 d = p - anchoredPosition();
    offsetMin += d;
    offsetMax += d;
}

void RectTransform::SetSizeDelta(Vec2 s) {
    // Read before the offsets change, as it is derived from them. With a centred pivot at x = 10,
    // a new width of 200 gives offsets -90 and 110, so the pivot stays at 10.
    Vec2 ap = anchoredPosition();
    offsetMin = {ap.x - s.x * pivot.x, ap.y - s.y * pivot.y};
    offsetMax = {ap.x + s.x * (1 - pivot.x), ap.y + s.y * (1 - pivot.y)};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {left, bottom};
    offsetMax = {-right, -top};
}

Rect RectTransform::ComputeIn(Rect parent) const {
    float x0 = parent.x + parent.w * anchorMin.x + offsetMin.x;
    float y0 = parent.y + parent.h * anchorMin.y + offsetMin.y;
    float x1 = parent.x + parent.w * anchorMax.x + offsetMax.x;
    float y1 = parent.y + parent.h * anchorMax.y + offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

float RectTransform::WidthIn(Rect parent) const {
    return parent.w * (anchorMax.x - anchorMin.x) + offsetMax.x - offsetMin.x;
}

}  // namespace engine::ui
