/*
 * Stores the press and release callbacks, swapping an empty one for a do-nothing function.
 */
#include "engine/ui/OnPointerDownAndUp.h"

namespace engine::ui {

void OnPointerDownAndUp::Init(Callback pointerDown, Callback pointerUp) {
    pointerDownAction = pointerDown ? std::move(pointerDown) : Callback([] {});
    pointerUpAction = pointerUp ? std::move(pointerUp) : Callback([] {});
}

}  // namespace engine::ui
