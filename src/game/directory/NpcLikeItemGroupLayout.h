#pragma once
// The column of the like tab: the group labels and the three item groups stacked top to bottom, each
// group wrapping its item buttons into rows as wide as the column, so a group takes exactly the rows
// its items need, whatever the character likes, and the labels below follow. The column's own height
// fits what it holds (it stands in a scroll view).
//
// Laid out before its children each frame, from their sizes as they stand (a portrait screen's fit
// scales them), so item buttons moved between groups need no further care.
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class GameObject;
}

namespace game {

class NpcLikeItemGroupLayout : public engine::ui::Widget {
  public:
    NpcLikeItemGroupLayout() { raycastTarget = false; }

    std::vector<engine::GameObject*> groups;  // children laid out as wrapping rows (not owned)
    float spacing = 12;                       // canvas units between the column's children
    float cellSpacing = 16;                   // between item buttons, across and down
    float emptyGroupHeight = 56;              // a group with no item keeps this much room

    void PreLayout(float width) override;
};

}  // namespace game
