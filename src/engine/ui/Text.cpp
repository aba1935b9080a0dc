#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

Text::Text() {
    raycastTarget = false;  // labels let the press through to their button
    color = Color::FromHex("#3d2c2e");
}

Text::~Text() {
    JoinSizeGroup(nullptr);
}

void Text::JoinSizeGroup(std::shared_ptr<TextSizeGroup> group) {
    if (group_) std::erase(group_->members_, this);
    group_ = std::move(group);
    if (group_) group_->members_.push_back(this);
}

void Text::SetLanguage(std::string_view lang) {
    font = FontLibrary::Default().ForLanguage(lang);
}

float Text::CurrentScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

float Text::TextScale() const {
    UiSystem* u = ui();
    return u ? u->textScale() : 1.0f;
}

std::shared_ptr<TextEntry> Text::Measure(const std::string& text, float size, float width, float scale,
                                         bool unwrapped) const {
    UiSystem* u = ui();
    if (!u) return nullptr;
    TextCache& cache = u->text();
    FontId f = font == kInvalidFont ? cache.fonts().fallback() : font;
    int px = std::max(1, int(std::lround(size * scale)));
    int wrapPx = wrap && !unwrapped ? std::max(1, int(std::floor(width * scale + 0.01f))) : 0;
    return cache.Get(TextKey{text, f, px, TextCache::PackRgb(color), wrapPx, alignment,
                             int(std::lround(lineSpacing * 1000))});
}

std::shared_ptr<TextEntry> Text::EntryFor(float size, float width, float scale, bool unwrapped) const {
    UiSystem* u = ui();
    if (!u) return nullptr;
    FontId f = font == kInvalidFont ? u->text().fonts().fallback() : font;
    int px = std::max(1, int(std::lround(size * scale)));
    int wrapPx = wrap && !unwrapped ? std::max(1, int(std::floor(width * scale + 0.01f))) : 0;
    uint32_t rgb = TextCache::PackRgb(color);
    int spacing = int(std::lround(lineSpacing * 1000));
    if (entry_) {
        const TextKey& k = entry_->key;
        if (k.font == f && k.pixelSize == px && k.wrapWidth == wrapPx && k.rgb == rgb &&
            k.align == alignment && k.spacingMilli == spacing && k.text == text_)
            return entry_;
    }
    entry_ = Measure(text_, size, width, scale, unwrapped);
    return entry_;
}

Text::Extent Text::ExtentAt(float size, float width) const {
    float s = CurrentScale();
    auto e = Measure(fitText.empty() ? text_ : fitText, size, width, s, false);
    if (!e || e->layout.lines.empty()) return {};
    Extent x;
    x.width = float(e->layout.width) / s;
    x.lines = int(e->layout.lines.size());
    // The last line needs its letters, not a whole line step below them.
    x.height = float(e->layout.height) / s * float(x.lines - 1) / float(x.lines) + size;
    return x;
}

namespace {
// Whether the lines break a word between two of its letters (where a word wider than the line is
// cut), which the text's own size may do but a grown one must not: "Normal" in a narrow box would
// rather stay smaller than read "Norma / l".
bool CutsAWord(const TextLayoutResult& layout, std::string_view text) {
    size_t pos = 0;
    for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n')) ++pos;
        const std::string& line = layout.lines[i].text;
        if (line.empty() || text.compare(pos, line.size(), line) != 0) return false;  // not followed
        pos += line.size();
        if (pos >= text.size() || text[pos] == ' ' || text[pos] == '\n') continue;
        size_t at = line.size() - 1;
        while (at > 0 && (uint8_t(line[at]) & 0xC0) == 0x80) --at;  // the last code point's start
        const char32_t before = Utf8::Next(line, at);
        size_t next = pos;
        const char32_t after = Utf8::Next(text, next);
        if (!TextLayout::BreakableBetween(before, after)) return true;
    }
    return false;
}
}  // namespace

bool Text::FitsAt(float size, Rect box) const {
    Extent x = ExtentAt(size, box.w);
    if ((!wrap && x.width > box.w) || x.height > box.h) return false;
    if (!wrap || x.lines < 2 || (size <= fontSize && breakWords)) return true;
    const std::string& measured = fitText.empty() ? text_ : fitText;
    auto e = Measure(measured, size, box.w, CurrentScale(), false);
    return !e || !CutsAWord(e->layout, measured);
}

float Text::drawnFontSize() const {
    const float own = FittedFontSize();
    if (!group_) return own;
    const float shared = group_->SharedSize();
    return shared > 0 ? std::min(own, shared) : own;
}

float Text::FittedFontSize() const {
    const float k = TextScale();
    const float grown = fontSize * k;
    const float least = fontSize * std::clamp(minFontScale, 0.1f, 1.0f);
    if ((k <= 1 && least >= fontSize) || fitHeight) return grown;
    auto* rt = rectTransform();
    const Rect box = rt ? rt->rect() : Rect{};
    const std::string& measured = fitText.empty() ? text_ : fitText;
    if (box.w <= 0 || box.h <= 0 || measured.empty()) return grown;
    const float scale = CurrentScale();
    FitMemo memo{measured, fontSize, least, k, scale, lineSpacing, box, font, wrap, breakWords, 0};
    if (fit_.text == memo.text && fit_.base == memo.base && fit_.least == least && fit_.textScale == k &&
        fit_.canvasScale == scale && fit_.spacing == lineSpacing && fit_.box.w == box.w &&
        fit_.box.h == box.h && fit_.font == font && fit_.wrap == wrap && fit_.breakWords == breakWords)
        return fit_.size;
    // The largest size that fits between two that bound it; `lo` when none does.
    auto largestFitting = [&](float lo, float hi) {
        for (int i = 0; i < 6; ++i) {
            const float mid = (lo + hi) * 0.5f;
            (FitsAt(mid, box) ? lo : hi) = mid;
        }
        return lo;
    };
    float size = grown;
    if (!FitsAt(grown, box)) {
        if (FitsAt(fontSize, box))
            size = grown > fontSize ? largestFitting(fontSize, grown) : fontSize;
        else
            // Its own size does not fit either: as small as allowed, and no smaller than needed (at the
            // least size it may still not fit: the layout is at fault then, and the audit names it).
            size = least < fontSize ? largestFitting(least, fontSize) : fontSize;
    }
    memo.size = size;
    fit_ = std::move(memo);
    return size;
}

float Text::preferredWidth() const {
    float s = CurrentScale();
    auto e = EntryFor(fontSize * TextScale(), 0, s, true);
    // Measuring unwrapped must not replace the entry used for drawing.
    float w = e ? e->layout.width / s : 0;
    entry_.reset();
    return w;
}

float Text::PreferredHeightFor(float width) const {
    float s = CurrentScale();
    auto e = EntryFor(fontSize * TextScale(), width, s);
    return e ? e->layout.height / s : 0;
}

float Text::preferredHeight() const {
    auto* rt = rectTransform();
    return PreferredHeightFor(rt ? rt->rect().w : 0);
}

int Text::lineCount() const {
    auto* rt = rectTransform();
    auto e = EntryFor(drawnFontSize(), rt ? rt->rect().w : 0, CurrentScale());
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
    auto e = EntryFor(drawnFontSize(), rt->rect().w, scale);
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
