#pragma once
// Reports press and release on the widget it is attached to (hold-to-act buttons).
#include <functional>

#include "engine/ui/Widget.h"

namespace engine::ui {

class OnPointerDownAndUp : public Widget {
  public:
    using Callback = std::function<void()>;
    OnPointerDownAndUp() { raycastTarget = false; }  // the widget's own image takes the pointer

    Callback pointerDownAction = [] {};
    Callback pointerUpAction = [] {};
    void Init(Callback pointerDown, Callback pointerUp);

    bool handlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override {
        if (pointerDownAction) pointerDownAction();
    }
    void OnPointerUp(const PointerEvent&) override {
        if (pointerUpAction) pointerUpAction();
    }
};

}  // namespace engine::ui
