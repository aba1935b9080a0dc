/*
 * Places the active children of a column from the top down by rewriting their anchors and offsets,
 * then sets the column's height to the total. Children listed in groups first get their own
 * children wrapped into rows, and the height of those rows becomes the group's height.
 */
#include "game/directory/NpcLikeItemGroupLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Lays `group`'s active children in rows from its top-left; the rows' height.
float Wrap(engine::GameObject* group, float width, float cellSpacing) {
    float x = 0, top = 0, rowHeight = 0;
    for (auto& item : group->children()) {
        if (!item->activeSelf()) continue;
        auto* rt = item->GetComponent<engine::ui::RectTransform>();
        if (!rt) continue;
        const engine::Vec2 size = rt->sizeDelta();
        // The x > 0 test keeps an item wider than the column on its own row instead of opening an
        // empty row above it. With width 340, cellSpacing 16 and items of 100 by 100, three items
        // start at 0, 116 and 232; a fourth would end at 448, so it starts a row at top 116 and
        // the result is 216.
        if (x > 0 && x + size.x > width) {
            x = 0;
            top += rowHeight + cellSpacing;
            rowHeight = 0;
        }
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->offsetMin = {x, -top - size.y};
        rt->offsetMax = {x + size.x, -top};
        x += size.x + cellSpacing;
        rowHeight = std::max(rowHeight, size.y);
    }
    return top + rowHeight;
}
}  // namespace

void NpcLikeItemGroupLayout::PreLayout(float width) {
    float y = 0;
    bool first = true;
    for (auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<engine::ui::RectTransform>();
        if (!rt) continue;
        float h = rt->sizeDelta().y;
        if (std::find(groups.begin(), groups.end(), child.get()) != groups.end()) {
            h = Wrap(child.get(), width, cellSpacing);
            if (h <= 0) h = emptyGroupHeight;
        } else if (auto* text = child->GetComponent<engine::ui::Text>(); text && text->fitHeight) {
            h = text->PreferredHeightFor(width);
        }
        if (!first) y -= spacing;
        first = false;
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->offsetMin = {0, y - h};
        rt->offsetMax = {0, y};
        y -= h;
    }
    // Only with equal vertical anchors is sizeDelta.y the height itself; y has run downward from
    // 0, so -y is the total.
    if (auto* rt = rectTransform(); rt && rt->anchorMin.y == rt->anchorMax.y)
        rt->SetSizeDelta({rt->sizeDelta().x, -y});
}

}  // namespace game
