/*
 * Finds the widget's rectangle, canvas and UI system through its game object on every call, giving
 * null while it is unattached, and has the UI system forget it when it is disabled or destroyed.
 */
#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

RectTransform* Widget::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* Widget::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

UiSystem* Widget::ui() const {
    return gameObject() ? runtime().GetSystem<UiSystem>() : nullptr;
}

void Widget::OnDisable() {
    if (auto* u = ui()) u->Forget(this);
}

void Widget::OnDestroy() {
    if (auto* u = ui()) u->Forget(this);
}

}  // namespace engine::ui
