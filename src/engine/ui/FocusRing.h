#pragma once
// How the keyboard's focus shows: a rounded ring drawn just outside the focused widget, over
// everything on its canvas. A nine-sliced picture when the theme has one, else plain bars in the
// same colours (tests, a broken data folder).
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

class Theme;

struct FocusRing {
    PicturePtr picture;  // may be null
    Borders border{48, 48, 48, 48};
    Color color = Color::FromHex("#f2c14e");    // warning yellow: reads on cream, sand and terracotta
    Color outline = Color::FromHex("#3d2c2e");  // ink, for the plain bars
    float margin = 12;                          // canvas units outside the widget's rectangle

    // The theme's ring picture with the ring's own colours.
    static FocusRing Of(const Theme& theme);
    // Draws round `widget` (output pixels); the painter's clip is left as it is.
    void Draw(UiPainter& painter, Rect widget) const;
};

}  // namespace engine::ui
