/*
 * Works out one state from the forced state, the interactable switch, focus and the pointer, then
 * paints it on the target image. LateUpdate asks for the state afresh each time, so changing any
 * of those inputs needs no further call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Image>();
}

// The order decides ties: a visible focus ring wins over a press. A press dragged off the widget
// reads Normal, and hovering highlights nothing while any widget is pressed.
SelectionState Selectable::state() const {
    if (forcedState) return *forcedState;
    if (!interactable) return SelectionState::Disabled;
    UiSystem* u = ui();
    if (u && u->focus().ringShown() && u->focus().focused() == this) return SelectionState::Highlighted;
    if (u && u->pressed() == this && u->hovered() == this) return SelectionState::Pressed;
    if (u && u->hovered() == this && !u->pressed()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::LateUpdate() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Image>();
    if (!targetGraphic) return;
    // Taken once, before the first swap below; later the image may be holding the pressed picture.
    if (!normalCaptured_) {
        normalPicture_ = targetGraphic->picture();
        normalCaptured_ = true;
    }
    SelectionState s = state();
    switch (s) {
        case SelectionState::Normal:
            targetGraphic->color = colors.normal;
            break;
        case SelectionState::Highlighted:
            targetGraphic->color = colors.highlighted;
            break;
        case SelectionState::Pressed:
            targetGraphic->color = colors.pressed;
            break;
        case SelectionState::Disabled:
            targetGraphic->color = colors.disabled;
            break;
    }
    if (pressedPicture)
        targetGraphic->SetPicture(s == SelectionState::Pressed ? pressedPicture : normalPicture_);
}

}  // namespace engine::ui
