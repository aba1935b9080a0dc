/*
 * Draws the widget's rectangle as a plain colour or as a picture that is stretched, nine-sliced or
 * partly filled. Draw settles the cases in order: no picture, sliced, aspect fit, whole picture,
 * and last the partial fills. Those go straight to the backend, with straight cuts made by
 * trimming rectangles, while DrawRadial masks a copy of the pixels and keeps it for later draws.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetNativeSize() {
    if (!picture_) return;
    if (auto* rt = rectTransform()) rt->SetSizeDelta({float(picture_->width()), float(picture_->height())});
}

void Image::Draw(UiPainter& painter) {
    Rect dst = painter.rect();
    // Without a picture a straight fill just shrinks the rectangle; Radial360 is left out, so it
    // paints the whole of it.
    if (!picture_) {
        if (type == ImageType::Filled && fillMethod != FillMethod::Radial360) {
            float a = Clamp01(fillAmount);
            if (fillMethod == FillMethod::Horizontal) {
                // With w = 200 and an amount of 0.25, x moves by 150 and the width becomes 50, so
                // the right edge stays put. It must come before the width changes.
                if (fillFromEnd) dst.x += dst.w * (1 - a);
                dst.w *= a;
            } else {
                if (!fillFromEnd) dst.y += dst.h * (1 - a);
                dst.h *= a;
            }
        }
        painter.Fill(dst, color);
        return;
    }
    // Sliced with an empty border falls through and is drawn like Simple.
    if (type == ImageType::Sliced && !border.empty()) {
        painter.DrawSliced(*picture_, border, borderScale, dst, color);
        return;
    }
    if (preserveAspect && picture_->width() > 0 && picture_->height() > 0) {
        // The smaller ratio wins so that both sides fit: a 200 × 100 picture in a 300 × 300
        // rectangle gets k = 1.5, becomes 300 × 150 and is centred 75 down.
        float k = std::min(dst.w / picture_->width(), dst.h / picture_->height());
        float w = picture_->width() * k, h = picture_->height() * k;
        dst = {dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
    }
    if (type != ImageType::Filled) {
        painter.DrawPicture(picture_.get(), dst, color);
        return;
    }
    float a = Clamp01(fillAmount);
    if (a <= 0) return;
    float pw = float(picture_->width()), ph = float(picture_->height());
    Color tint = color;
    // The backend is called directly below, so the painter's alpha has to be put into the tint
    // here.
    tint.a *= painter.alpha();
    if (tint.a <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // Source and destination lose the same share, so the picture is uncovered rather than
            // squeezed: 100 pixels wide at 0.25 from the end reads x 75 to 100.
            Rect src{fillFromEnd ? pw * (1 - a) : 0, 0, pw * a, ph};
            Rect d{fillFromEnd ? dst.x + dst.w * (1 - a) : dst.x, dst.y, dst.w * a, dst.h};
            painter.backend().Draw(*picture_, src, d, 0, false, tint);
            break;
        }
        case FillMethod::Vertical: {
            // Screen y grows downwards: filling from the bottom keeps the lower part.
            Rect src{0, fillFromEnd ? 0 : ph * (1 - a), pw, ph * a};
            Rect d{dst.x, fillFromEnd ? dst.y : dst.y + dst.h * (1 - a), dst.w, dst.h * a};
            painter.backend().Draw(*picture_, src, d, 0, false, tint);
            break;
        }
        case FillMethod::Radial360:
            DrawRadial(painter, dst, tint);
            break;
    }
}

void Image::DrawRadial(UiPainter& painter, Rect dst, Color tint) {
    // A full circle needs no mask, and when no pixels are drawn the masking work is skipped.
    if (Clamp01(fillAmount) >= 1 || !painter.drawsPixels()) {
        painter.backend().Draw(*picture_, Rect{0, 0, float(picture_->width()), float(picture_->height())},
                               dst, 0, false, tint);
        return;
    }
    // The backend draws rectangles only, so the pie is cut out of the pixels once per step (1/256)
    // and output size, and kept while the amount stays in that step.
    int key = int(std::lround(Clamp01(fillAmount) * 256));
    int w = std::max(1, int(std::lround(dst.w))), h = std::max(1, int(std::lround(dst.h)));
    if (!radial_ || key != radialKey_ || w != radialW_ || h != radialH_) {
        float scale = float(h) / float(picture_->height());
        const engine::Image* src = picture_->Pixels(scale);
        if (!src || src->width <= 0) return;
        // Masking works on a copy, since the pixels belong to the picture and are const.
        engine::Image out = *src;
        float cx = out.width * 0.5f, cy = out.height * 0.5f, limit = key / 256.0f;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                // Angle from twelve o'clock, clockwise on screen, as a fraction of a turn.
                float ang = std::atan2(x + 0.5f - cx, cy - (y + 0.5f)) / (2 * std::numbers::pi_v<float>);
                // atan2 gives the left half negative values: nine o'clock comes out as -0.25 and
                // becomes 0.75.
                if (ang < 0) ang += 1;
                // Mirrors the turn, so the fill runs anticlockwise: nine o'clock goes from 0.75 to
                // 0.25.
                if (fillFromEnd) ang = 1 - ang;
                if (ang > limit) out.rgba[(size_t(y) * out.width + x) * 4 + 3] = 0;
            }
        radial_ = Picture::FromImage(picture_->name() + ":radial", std::move(out));
        radialKey_ = key;
        radialW_ = w;
        radialH_ = h;
    }
    painter.backend().Draw(*radial_, Rect{0, 0, float(radial_->width()), float(radial_->height())}, dst, 0,
                           false, tint);
}

}  // namespace engine::ui
