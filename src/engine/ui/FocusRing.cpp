/*
 * Draws the focus ring from a picture, or from two nested sets of bars when there is none, with
 * sizes scaled from canvas units to output pixels.
 */
#include "engine/ui/FocusRing.h"

#include "engine/ui/Theme.h"

namespace engine::ui {

FocusRing FocusRing::Of(const Theme& theme) {
    FocusRing r;
    r.picture = theme.focusRing;
    r.color = theme.warning;
    r.outline = theme.ink;
    return r;
}

void FocusRing::Draw(UiPainter& painter, Rect w) const {
    float m = margin * painter.scale();
    Rect r{w.x - m, w.y - m, w.w + 2 * m, w.h + 2 * m};
    if (picture) {
        // The picture carries its own ink edge; it is drawn untinted so both tones stay true.
        painter.DrawSliced(*picture, border, 1, r, Color::White());
        return;
    }
    float t = 8 * painter.scale(), o = 2 * painter.scale();
    auto bars = [&](Rect b, float th, Color c) {
        painter.Fill({b.x, b.y, b.w, th}, c);
        painter.Fill({b.x, b.yMax() - th, b.w, th}, c);
        // The side bars fit between the top and bottom ones, so a translucent colour is not drawn
        // twice at the corners.
        painter.Fill({b.x, b.y + th, th, b.h - 2 * th}, c);
        painter.Fill({b.xMax() - th, b.y + th, th, b.h - 2 * th}, c);
    };
    bars(r, t, outline);
    // At scale 1 the outline is 8 thick and this band 4, inset by 2, leaving 2 of outline on
    // either side.
    bars({r.x + o, r.y + o, r.w - 2 * o, r.h - 2 * o}, t - 2 * o, color);
}

}  // namespace engine::ui
