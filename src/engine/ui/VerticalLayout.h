#pragma once
// Stacks the active children top to bottom across the full width (minus padding), each as tall as its
// own height, or its text's preferred height when that text fits its height. With fitHeight the
// object's own height becomes the stack's (scroll content, lists of entries).
#include "engine/ui/Widget.h"

namespace engine::ui {

class VerticalLayout : public Widget {
  public:
    VerticalLayout() { raycastTarget = false; }
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    bool fitHeight = true;

    void PreLayout(float width) override;
};

}  // namespace engine::ui
