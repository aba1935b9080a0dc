/*
 * Moves a content rectangle inside a viewport by one stored offset, which drags, the wheel and the
 * normalized position all change through SetScrollOffset. PreLayout writes that offset into the
 * content's position, and PostLayout then corrects the height and offset from the measured
 * rectangles. Since y points up, a larger offset raises the content and reveals what lies lower.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayout.h"

namespace engine::ui {

float ScrollView::contentHeight() const {
    return content ? content->rect().h : 0;
}

float ScrollView::viewportHeight() const {
    RectTransform* v = viewport ? viewport : rectTransform();
    return v ? v->rect().h : 0;
}

float ScrollView::maxScrollOffset() const {
    return std::max(0.0f, contentHeight() - viewportHeight());
}

void ScrollView::SetScrollOffset(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxScrollOffset());
    if (content) content->SetAnchoredPosition({content->anchoredPosition().x, offset_});
}

float ScrollView::verticalNormalizedPosition() const {
    float m = maxScrollOffset();
    // With 300 units to scroll, an offset of 75 reads 0.75; the early 1 also avoids dividing by
    // zero.
    return m <= 0 ? 1.0f : 1.0f - offset_ / m;
}

void ScrollView::SetVerticalNormalizedPosition(float t) {
    SetScrollOffset((1 - Clamp01(t)) * maxScrollOffset());
}

void ScrollView::PreLayout(float) {
    if (content) content->SetAnchoredPosition({content->anchoredPosition().x, offset_});
}

bool ScrollView::PostLayout() {
    if (!content) return false;
    bool again = false;
    // A VerticalLayout on the content turns this fitting off, so the two do not both set its
    // height.
    if (fitContentToChildren && !content->gameObject()->GetComponent<VerticalLayout>()) {
        Rect c = content->rect();
        float lowest = c.yMax();
        for (auto& ch : content->gameObject()->children()) {
            if (!ch->activeInHierarchy()) continue;
            if (auto* rt = ch->GetComponent<RectTransform>()) lowest = std::min(lowest, rt->rect().y);
        }
        float h = c.yMax() - lowest + bottomPadding;
        if (std::abs(h - c.h) > 0.01f) {
            content->SetSizeDelta({content->sizeDelta().x, h});
            again = true;
        }
    }
    // After a resize the content's rect is still the old one, so the limit comes from the new
    // sizeDelta, which is the height because the vertical anchors coincide.
    float clamped = std::clamp(
        offset_, 0.0f, again ? std::max(0.0f, content->sizeDelta().y - viewportHeight()) : maxScrollOffset());
    if (clamped != offset_ || std::abs(content->anchoredPosition().y - clamped) > 0.01f) {
        offset_ = clamped;
        content->SetAnchoredPosition({content->anchoredPosition().x, offset_});
        again = true;
    }
    return again;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    Canvas* c = canvas();
    float s = c ? c->scaleFactor() : 1.0f;
    // Screen y grows downwards: moving the finger up scrolls further down the content.
    SetScrollOffset(offset_ - e.delta.y / s);
}

void ScrollView::OnScroll(const PointerEvent& e) {
    SetScrollOffset(offset_ - e.wheel * scrollSensitivity);
}

}  // namespace engine::ui
