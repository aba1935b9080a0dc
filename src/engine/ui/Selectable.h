#pragma once
// What buttons, sliders and dropdowns share: the interactable switch and the four looks (normal,
// highlighted under the pointer, pressed, disabled) applied to a target image by colour, and by
// picture when a pressed picture is given.
#include <optional>

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color{0.96f, 0.96f, 0.96f, 1};
    Color pressed = Color{0.78f, 0.78f, 0.78f, 1};
    Color disabled = Color{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Widget {
  public:
    // The target image takes the pointer; the control itself draws nothing to hit.
    Selectable() { raycastTarget = false; }
    bool interactable = true;
    ColorBlock colors;
    Image* targetGraphic = nullptr;  // may be null; defaults to the Image on the same object
    PicturePtr pressedPicture;       // swapped in while pressed; may be null
    // Shows one state whatever the pointer does (the gallery's screenshots).
    std::optional<SelectionState> forcedState;

    SelectionState state() const;
    void Awake() override;
    void LateUpdate() override;  // applies the state's look to the target
    bool handlesPress() const override { return true; }

  private:
    PicturePtr normalPicture_;
    bool normalCaptured_ = false;
};

}  // namespace engine::ui
