#pragma once
// The look every window shares: the palette, the font and text sizes (canvas units = pixels at
// 1080p), and the nine-slice pictures of panels, pill buttons, slider and dropdown parts.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

class Theme {
  public:
    // Palette (day).
    Color cream = Color::FromHex("#fff4e0"), sand = Color::FromHex("#f2d7a6"),
          brick = Color::FromHex("#c96f53"), terracotta = Color::FromHex("#e08a5b"),
          leaf = Color::FromHex("#7fb069"), deepLeaf = Color::FromHex("#4f8a4b"),
          sky = Color::FromHex("#9fd3e6"), slate = Color::FromHex("#5b6c8f"),
          catWhite = Color::FromHex("#fbf7f2"), ink = Color::FromHex("#3d2c2e"),
          heart = Color::FromHex("#e85d75"), warning = Color::FromHex("#f2c14e");

    FontId font = kInvalidFont;  // the current language's font
    float bodySize = 40, buttonSize = 44, titleSize = 64, dialogueSize = 46;

    // Pictures; any may be null (the widget then draws plain colours).
    PicturePtr panel, field, buttonPrimary, buttonPrimaryPressed, buttonSecondary, buttonSecondaryPressed;
    PicturePtr sliderTrack, sliderFill, sliderHandle, dropdownArrow, joystickBase, joystickKnob;
    PicturePtr focusRing;  // the keyboard focus, nine-sliced (FocusRing)
    Borders panelBorder{40, 40, 40, 40};
    Borders pillBorder{56, 50, 56, 50};
    Borders trackBorder{20, 18, 20, 18};
    Borders fieldBorder{36, 36, 36, 36};

    // Colours and fonts only (tests, and a last resort when the data folder is broken).
    static Theme Plain();
    // Loads the pictures from <dataDir>/art/ui/theme_*.svg. False with `error` naming the file.
    static bool Load(const std::string& dataDir, Theme& out, std::string* error);
    // Switches the font for a language code ("ko", "ru", ...).
    void SetLanguage(std::string_view lang);
};

}  // namespace engine::ui
