#pragma once
// The shared layout of the shell's windows (canvas units, 1080p pixels): a dim layer that takes the
// pointer from everything below, a cream panel in the middle, titles, messages, button rows and the
// round close button. One place, so every message window reads the same at 1920 × 1080 and on a tall
// phone, where the canvas only grows taller around the centred panel.
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"

namespace game {

class WindowLook {
  public:
    static constexpr float kButtonWidth = 440, kButtonHeight = 120;
    static constexpr float kButtonRowY = 64;    // bottom edge of the button row above the panel's
    static constexpr float kPanelPadding = 96;  // left and right margin of texts in a panel

    // A window's root, filling its container and built hidden, under a dim layer "dim" that catches
    // the pointer (nothing behind a message window reacts).
    static engine::ui::UiBuilder ModalRoot(const engine::ui::UiBuilder& container, std::string name);
    // The centred panel "panel" of a message window, with the paw stamp in its top-left corner.
    static engine::ui::UiBuilder MessagePanel(const engine::ui::UiBuilder& root, const ShellArt& art,
                                              float width, float height);
    // A title line across the top of a panel.
    static engine::ui::UiBuilder Title(const engine::ui::UiBuilder& panel, std::string name);
    // A centred, wrapping message filling the panel between `top` and `bottom` (distances from the
    // panel's edges).
    static engine::ui::UiBuilder Message(const engine::ui::UiBuilder& panel, std::string name, float top,
                                         float bottom);
    // A pill in the bottom row: x is the centre's distance from the panel's centre.
    static engine::ui::UiBuilder RowButton(const engine::ui::UiBuilder& panel, std::string name,
                                           engine::ui::ButtonStyle style, float x);
    // The round close button in the panel's top-right corner (no label).
    static engine::ui::UiBuilder CloseButton(const engine::ui::UiBuilder& panel, std::string name,
                                             const ShellArt& art);
    // Gives a button's label the name the window's field has ("exitButtonText" -> "noText").
    static void RenameLabel(const engine::ui::UiBuilder& button, const std::string& name);
    // Replaces a button's label with a centred icon (the label is hidden, not removed).
    static void IconInsteadOfLabel(const engine::ui::UiBuilder& button, const engine::PicturePtr& icon);
};

}  // namespace game
