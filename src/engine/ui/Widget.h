#pragma once
// Base of everything drawn or touched on a canvas. A widget lives on an object with a RectTransform
// under a Canvas; it draws in sibling order and may take pointer input. Pointer events go to the
// nearest widget, from the one hit upwards, that handles them.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class UiPainter;
class UiSystem;

// One pointer event. Positions in output pixels (origin top-left, y down).
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event of this press
    float wheel = 0;     // positive up
};

class Widget : public Behaviour {
  public:
    Color color = Color::White();
    // Blocks the pointer for what lies below and makes the widget (or a parent handler) the target.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;  // may be null before the widget is attached
    Canvas* canvas() const;                // the canvas above this widget; may be null
    UiSystem* ui() const;                  // may be null when no canvas was made in this runtime

    // Drawing, in sibling order; called only while active and enabled.
    virtual void Draw(UiPainter& /*painter*/) {}
    // Before this object's rectangle is computed, knowing the width it will have (canvas units):
    // a widget may set its own height here (text fitted to its content, stacked lists).
    virtual void PreLayout(float /*width*/) {}
    // After this object's subtree is laid out; true asks for the subtree to be laid out once more.
    virtual bool PostLayout() { return false; }

    // Pointer input. A handler gets the press, release and click (release over the same handler) of
    // presses that begin on it; drags and wheel go to the nearest handler of those.
    virtual bool handlesPress() const { return false; }
    virtual bool handlesDrag() const { return false; }
    virtual bool handlesScroll() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine::ui
