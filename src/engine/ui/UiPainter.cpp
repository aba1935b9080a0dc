/*
 * Turns a widget's drawing requests into backend draws and fills, faded by the opacity of the
 * transform last given to SetCurrent. Colours that end up fully transparent and rectangles without
 * area stop here. Clip changes pass through a cached value, so a clip set straight on the backend
 * would go unnoticed by it.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect UiPainter::rect() const {
    return current_ ? current_->screenRect() : Rect{};
}
float UiPainter::alpha() const {
    return current_ ? current_->worldAlpha() : 1.0f;
}

void UiPainter::DrawPicture(const Picture* picture, Rect dst, Color tint) {
    tint.a *= alpha();
    if (tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (!picture) {
        backend_.FillRect(dst, tint);
        return;
    }
    backend_.Draw(*picture, Rect{0, 0, float(picture->width()), float(picture->height())}, dst, 0, false,
                  tint);
}

void UiPainter::Fill(Rect dst, Color color) {
    color.a *= alpha();
    if (color.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    backend_.FillRect(dst, color);
}

void UiPainter::DrawSliced(const Picture& picture, Borders b, float borderScale, Rect dst, Color tint) {
    tint.a *= alpha();
    if (tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    float pw = float(picture.width()), ph = float(picture.height());
    float k = scale_ * borderScale;
    float l = b.left * k, r = b.right * k, bo = b.bottom * k, t = b.top * k;
    // One factor for both axes keeps round corners round when the rectangle is smaller than its corners.
    float fit = 1;
    // Borders of 20 at k = 2 ask for 40 + 40 pixels; in a width of 60, fit becomes 0.75 and each
    // side gets 30, which leaves no middle column.
    if (l + r > dst.w && l + r > 0) fit = std::min(fit, dst.w / (l + r));
    if (t + bo > dst.h && t + bo > 0) fit = std::min(fit, dst.h / (t + bo));
    l *= fit;
    r *= fit;
    bo *= fit;
    t *= fit;
    // The source cuts ignore fit, so a shrunken corner still shows its whole art.
    float sx[4] = {0, b.left, pw - b.right, pw};
    float sy[4] = {0, b.top, ph - b.bottom, ph};  // art pixels, y down
    float dx[4] = {dst.x, dst.x + l, dst.xMax() - r, dst.xMax()};
    float dy[4] = {dst.y, dst.y + t, dst.yMax() - bo, dst.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (s.w <= 0 || s.h <= 0 || d.w <= 0.01f || d.h <= 0.01f) continue;
            backend_.Draw(picture, s, d, 0, false, tint);
        }
}

void UiPainter::SetClip(std::optional<Rect> clip) {
    // clipKnown_ lets the first call through even when it asks for no clip, which would otherwise
    // equal the empty initial clip_.
    if (clipKnown_ && clip == clip_) return;
    clip_ = clip;
    clipKnown_ = true;
    backend_.SetClip(clip);
}

}  // namespace engine::ui
