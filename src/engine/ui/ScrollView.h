#pragma once
// A vertical scroll area: a viewport that clips, and a content rectangle anchored to the viewport's
// top whose height follows its children (their preferred heights when they fit their text). Dragged
// with the pointer or moved by the wheel; the position is always clamped so the content never leaves
// a gap at either end.
#include "engine/ui/Widget.h"

namespace engine::ui {

class RectTransform;

class ScrollView : public Widget {
  public:
    ScrollView() { raycastTarget = false; }  // the viewport's image takes the pointer
    RectTransform* viewport = nullptr;       // clips; may be the scroll view's own rectangle
    RectTransform* content = nullptr;        // anchored top-stretch inside the viewport
    float scrollSensitivity = 80;            // canvas units per wheel step
    bool fitContentToChildren = true;        // content height = lowest child's bottom (+ bottomPadding)
    float bottomPadding = 0;

    // Canvas units the content is scrolled down by: 0 shows the top.
    float scrollOffset() const { return offset_; }
    void SetScrollOffset(float offset);
    float maxScrollOffset() const;
    // 1 = top, 0 = bottom (a content no taller than the viewport reads 1).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    float contentHeight() const;
    float viewportHeight() const;

    void PreLayout(float width) override;
    bool PostLayout() override;
    bool handlesDrag() const override { return true; }
    bool handlesScroll() const override { return true; }
    void OnDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

  private:
    float offset_ = 0;
};

}  // namespace engine::ui
