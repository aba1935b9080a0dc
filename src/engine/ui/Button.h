#pragma once
// A press-and-release control: onClick fires when a press that began on the button is released over
// it; a press released elsewhere does nothing. A button that is not interactable still takes the
// pointer (nothing behind it reacts) but never fires.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable {
  public:
    UiEvent<> onClick;
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace engine::ui
