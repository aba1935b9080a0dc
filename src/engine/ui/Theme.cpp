/*
 * Builds the shared look in two stages: Plain gives colours, sizes and the fallback font, and Load
 * adds the pictures on top of that. SetLanguage then changes the font field alone.
 */
#include "engine/ui/Theme.h"

namespace engine::ui {

Theme Theme::Plain() {
    Theme t;
    t.font = FontLibrary::Default().fallback();
    return t;
}

bool Theme::Load(const std::string& dataDir, Theme& out, std::string* error) {
    // Filled as a local and moved to the caller at the end, so a failed load leaves the caller's
    // theme as it was.
    Theme t = Plain();
    struct Slot {
        const char* name;
        PicturePtr* target;
    } slots[] = {
        {"theme_panel", &t.panel},
        {"theme_field", &t.field},
        {"theme_button_primary", &t.buttonPrimary},
        {"theme_button_primary_pressed", &t.buttonPrimaryPressed},
        {"theme_button_secondary", &t.buttonSecondary},
        {"theme_button_secondary_pressed", &t.buttonSecondaryPressed},
        {"theme_slider_track", &t.sliderTrack},
        {"theme_slider_fill", &t.sliderFill},
        {"theme_slider_handle", &t.sliderHandle},
        {"theme_dropdown_arrow", &t.dropdownArrow},
        {"theme_joystick_base", &t.joystickBase},
        {"theme_joystick_knob", &t.joystickKnob},
        {"theme_focus_ring", &t.focusRing},
    };
    // Stops at the first picture that fails; when the loader gives no message, one is made from
    // the path.
    for (auto& s : slots) {
        std::string err;
        auto pic = Picture::Load(dataDir + "/art/ui/" + s.name + ".svg", &err);
        if (!pic) {
            if (error) *error = err.empty() ? dataDir + "/art/ui/" + s.name + ".svg: cannot be loaded" : err;
            return false;
        }
        pic->pivot = {0.5f, 0.5f};
        *s.target = std::move(pic);
    }
    out = std::move(t);
    return true;
}

void Theme::SetLanguage(std::string_view lang) {
    font = FontLibrary::Default().ForLanguage(lang);
}

}  // namespace engine::ui
