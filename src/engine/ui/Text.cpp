#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Text::Text() {
    raycastTarget = false;  // labels let the press through to their button
    color = Color::FromHex("#3d2c2e");
}

void Text::SetLanguage(std::string_view lang) {
    font = FontLibrary::Default().ForLanguage(lang);
}

float Text::CurrentScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

std::shared_ptr<TextEntry> Text::EntryFor(float width, float scale, bool unwrapped) const {
    UiSystem* u = ui();
    if (!u) return nullptr;
    TextCache& cache = u->text();
    FontId f = font == kInvalidFont ? cache.fonts().fallback() : font;
    int px = std::max(1, int(std::lround(fontSize * scale)));
    int wrapPx = wrap && !unwrapped ? std::max(1, int(std::floor(width * scale + 0.01f))) : 0;
    uint32_t rgb = TextCache::PackRgb(color);
    int spacing = int(std::lround(lineSpacing * 1000));
    if (entry_) {
        const TextKey& k = entry_->key;
        if (k.font == f && k.pixelSize == px && k.wrapWidth == wrapPx && k.rgb == rgb &&
            k.align == alignment && k.spacingMilli == spacing && k.text == text_)
            return entry_;
    }
    entry_ = cache.Get(TextKey{text_, f, px, rgb, wrapPx, alignment, spacing});
    return entry_;
}

float Text::preferredWidth() const {
    float s = CurrentScale();
    auto e = EntryFor(0, s, true);
    // Measuring unwrapped must not replace the entry used for drawing.
    float w = e ? e->layout.width / s : 0;
    entry_.reset();
    return w;
}

float Text::PreferredHeightFor(float width) const {
    float s = CurrentScale();
    auto e = EntryFor(width, s);
    return e ? e->layout.height / s : 0;
}

float Text::preferredHeight() const {
    auto* rt = rectTransform();
    return PreferredHeightFor(rt ? rt->rect().w : 0);
}

int Text::lineCount() const {
    auto* rt = rectTransform();
    auto e = EntryFor(rt ? rt->rect().w : 0, CurrentScale());
    return e ? int(e->layout.lines.size()) : 0;
}

void Text::PreLayout(float width) {
    if (!fitHeight) return;
    if (auto* rt = rectTransform()) {
        Vec2 sd = rt->sizeDelta();
        float h = PreferredHeightFor(width);
        if (std::abs(sd.y - h) > 0.01f && rt->anchorMin.y == rt->anchorMax.y) rt->SetSizeDelta({sd.x, h});
    }
}

void Text::Draw(UiPainter& painter) {
    if (text_.empty()) return;
    auto* rt = rectTransform();
    if (!rt) return;
    Rect r = painter.rect();
    float scale = painter.scale();
    auto e = EntryFor(rt->rect().w, scale);
    if (!e || e->layout.width <= 0) return;
    const PicturePtr* pic = nullptr;
    if (painter.drawsPixels()) {
        pic = &painter.text().Rasterise(*e);
    } else {
        // Headless: the same draw call with a picture of the right size and no pixels.
        if (!e->placeholder)
            e->placeholder =
                Picture::FromImage("text", engine::Image{e->layout.width, std::max(1, e->layout.height), {}});
        pic = &e->placeholder;
    }
    if (!*pic) return;
    // A scale animation stretches the rendered text instead of rendering it again every frame.
    float k = rt->rect().w > 0 ? rt->canvasRect().w / rt->rect().w : 1.0f;
    float w = float((*pic)->width()), h = float((*pic)->height());
    float dw = w * k, dh = h * k;
    float x = alignment == HAlign::Left     ? r.x
              : alignment == HAlign::Center ? r.x + (r.w - dw) * 0.5f
                                            : r.xMax() - dw;
    float y = verticalAlignment == VAlign::Top      ? r.y
              : verticalAlignment == VAlign::Middle ? r.y + (r.h - dh) * 0.5f
                                                    : r.yMax() - dh;
    // Whole pixels: text drawn 1:1 on the pixel grid is what keeps it sharp.
    Rect dst{std::round(x), std::round(y), dw, dh};
    Color tint{1, 1, 1, color.a * painter.alpha()};
    if (tint.a <= 0) return;
    painter.backend().Draw(**pic, Rect{0, 0, w, h}, dst, 0, false, tint);
}

}  // namespace engine::ui
