/*
 * Places active children that have a RectTransform one below another, with y starting at the top
 * padding and running down to negative values.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void VerticalLayout::PreLayout(float width) {
    float inner = width - paddingLeft - paddingRight;
    float y = -paddingTop;
    bool first = true;
    for (auto& ch : gameObject()->children()) {
        if (!ch->activeSelf()) continue;
        auto* rt = ch->GetComponent<RectTransform>();
        if (!rt) continue;
        float h = rt->sizeDelta().y;
        // With split vertical anchors sizeDelta.y is an inset, not a height, so the computed
        // rectangle is used.
        if (rt->anchorMin.y != rt->anchorMax.y) h = rt->rect().h;
        if (auto* t = ch->GetComponent<Text>(); t && t->fitHeight) h = t->PreferredHeightFor(inner);
        if (!first) y -= spacing;
        first = false;
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->offsetMin = {paddingLeft, y - h};
        rt->offsetMax = {-paddingRight, y};
        y -= h;
    }
    if (fitHeight)
        if (auto* rt = rectTransform()) {
            // With paddings of 10, spacing 12 and two 100-unit children, y ends at -222 and h is
            // 232.
            float h = -y + paddingBottom;
            if (rt->anchorMin.y == rt->anchorMax.y) rt->SetSizeDelta({rt->sizeDelta().x, h});
        }
}

}  // namespace engine::ui
