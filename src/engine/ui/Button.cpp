/*
 * Passes a finished click to onClick's listeners while interactable is set.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke();
}

}  // namespace engine::ui
