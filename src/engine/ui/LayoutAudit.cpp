/*
 * Finds layout faults on a canvas: content off the screen, outside its panel or overlapping other
 * content, and text that is too big or lacks glyphs. Walk goes down the object tree, checks texts
 * as it meets them and collects content rectangles; Finish then compares those with the screen,
 * their panels and each other. Finish therefore has to follow Walk, and it moves the problems out,
 * so it is called once. The check of a single text skips both and uses only the walker's
 * CheckText.
 */
#include "engine/ui/LayoutAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphCoverage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

constexpr float kSlack = 1;  // pixels: rounding, hairline touches

// Serves both for content to be compared and for the panels that hold it. `visible` is the screen
// rectangle after clipping.
struct Item {
    const GameObject* obj;
    std::string path;
    Rect visible;
    const GameObject* holder;  // the nearest panel or frame above, may be null
    std::string holderPath;
};

// A disabled component counts as absent, so it makes its object neither content, control nor
// panel.
template <class T>
T* Enabled(const GameObject* obj) {
    T* c = obj->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

std::optional<Rect> Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that only touch do not intersect: x 0 to 10 against 10 to 20 leaves a width of 0.
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> Visible(const RectTransform& rt) {
    // A widget scrolled wholly out of its view has no visible part, so it is never collected and
    // cannot be reported as off the screen.
    if (auto clip = rt.screenClip()) return Intersect(rt.screenRect(), *clip);
    Rect r = rt.screenRect();
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    return r;
}

// An inner edge at -0.8 still passes against an outer edge at 0; one at -1.5 does not.
bool Contains(Rect outer, Rect inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

bool Same(Rect a, Rect b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.w - b.w) < 0.5f &&
           std::abs(a.h - b.h) < 0.5f;
}

bool IsAncestor(const GameObject* a, const GameObject* b) {
    // Starts at the parent, so an object is not its own ancestor.
    for (const GameObject* g = b->parent(); g; g = g->parent())
        if (g == a) return true;
    return false;
}

std::string Describe(Rect r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f × %.0f px)", r.x, r.y, r.w, r.h);
    return buf;
}

class Walker {
  public:
    Walker(const Canvas& canvas, FontLibrary& fonts, const std::vector<std::string>& decorations)
        : canvas_(canvas), fonts_(fonts), decorations_(decorations) {}

    // `holder` is the nearest panel above. `insideControl` is set below a Selectable or Joystick:
    // the parts of a control, such as a button's label, are neither content nor panels of their
    // own, and only their text is checked.
    void Walk(const GameObject* obj, const std::string& path, const Item* holder, bool insideControl) {
        if (!obj->activeInHierarchy()) return;
        // Matched by the object's own name, not its path, and everything below it is skipped too.
        if (std::find(decorations_.begin(), decorations_.end(), obj->name()) != decorations_.end()) return;
        const bool isRoot = obj == canvas_.gameObject();
        auto* rt = obj->GetComponent<RectTransform>();
        const bool control = Enabled<Selectable>(obj) || Enabled<Joystick>(obj);
        const bool image = Enabled<Image>(obj) != nullptr;
        Item self{obj, path, {}, holder ? holder->obj : nullptr, holder ? holder->path : ""};
        bool hasVisible = false;
        if (!isRoot && rt) {
            if (auto v = Visible(*rt)) {
                self.visible = *v;
                hasVisible = true;
            }
            // Runs whether or not the text is visible, so rows scrolled out of view are checked as
            // well.
            if (auto* t = Enabled<Text>(obj)) CheckText(*t, path);
            // An image with children is taken as a panel, not as content, so what lies on it is
            // not reported as overlapping it.
            bool content = control || Enabled<Text>(obj) || (image && obj->childCount() == 0);
            if (content && !insideControl && hasVisible) items_.push_back(self);
        }
        const Item* childHolder = holder;
        if (!isRoot && image && !insideControl && hasVisible) {
            // Children keep a plain pointer to this item. Allocating it on its own keeps that
            // pointer valid when holders_ grows.
            holders_.push_back(std::make_unique<Item>(self));
            childHolder = holders_.back().get();
        }
        for (auto& ch : obj->children()) {
            // The canvas itself has an empty path, so paths begin with the names of its children.
            std::string p = path.empty() ? ch->name() : path + "/" + ch->name();
            Walk(ch.get(), p, childHolder, insideControl || control);
        }
    }

    std::vector<LayoutProblem> Finish() {
        IntSize screen = canvas_.screenSize();
        Rect screenRect{0, 0, float(screen.w), float(screen.h)};
        // Content covering the whole screen, such as a backdrop, is excused from the panel and
        // overlap checks, but not from the off-screen one.
        auto fullCanvas = [&](const Item& i) {
            return i.visible.w >= screen.w - kSlack && i.visible.h >= screen.h - kSlack;
        };
        for (const Item& i : items_) {
            // Content off the screen gets that one fault and is not also tested against its panel.
            if (!Contains(screenRect, i.visible))
                Add(i.path, LayoutFault::OffScreen, "is off the screen: " + Describe(i.visible));
            else if (i.holder && !fullCanvas(i))
                if (auto* hrt = i.holder->GetComponent<RectTransform>())
                    if (auto hv = Visible(*hrt); hv && !Contains(*hv, i.visible))
                        Add(i.path, LayoutFault::OutsidePanel,
                            "sticks out of " + i.holderPath + ": " + Describe(i.visible) + " outside " +
                                Describe(*hv));
        }
        for (size_t a = 0; a < items_.size(); ++a) {
            if (fullCanvas(items_[a])) continue;
            // Starting after `a` meets each pair once, so an overlap is reported under the item
            // the walk reached first.
            for (size_t b = a + 1; b < items_.size(); ++b) {
                const Item &x = items_[a], &y = items_[b];
                // Two items with the same rectangle, within half a pixel a side, are not counted
                // as an overlap.
                if (fullCanvas(y) || Same(x.visible, y.visible)) continue;
                if (IsAncestor(x.obj, y.obj) || IsAncestor(y.obj, x.obj)) continue;
                auto hit = Intersect(x.visible, y.visible);
                // Both sides must exceed the slack: a strip of 0.8 × 200 pixels is let through.
                if (hit && hit->w > kSlack && hit->h > kSlack)
                    Add(x.path, LayoutFault::Overlap, "overlaps " + y.path + " by " + Describe(*hit));
            }
        }
        return std::move(problems_);
    }

    void CheckText(const Text& t, const std::string& path) {
        if (t.text().empty()) return;
        FontId font = t.font == kInvalidFont ? fonts_.fallback() : t.font;
        for (const GlyphProblem& g : GlyphCoverage::Check(fonts_, font, path, t.text()))
            problems_.push_back({path, g.message, LayoutFault::MissingGlyph});
        auto* rt = t.rectTransform();
        if (!rt) return;
        Rect r = rt->rect();
        char buf[160];
        // Measured at the size the text is drawn with and in the rectangle's own units, not in
        // screen pixels.
        const Text::Extent need = t.ExtentAt(t.drawnFontSize(), r.w);
        // Only unwrapped text is tested for width; wrapped text shows its excess as height below.
        if (!t.wrap && need.width > r.w + kSlack) {
            std::snprintf(buf, sizeof buf, "is %.0f wide in a %.0f-wide rectangle: \"", need.width, r.w);
            // The text is appended outside `buf`, so its length cannot cut the message short.
            Add(path, LayoutFault::TextTooBig, buf + t.text() + "\"");
        }
        // Text with fitHeight set is exempt. Otherwise three lines needing 90 in a height of 80
        // are reported, while 80.5 is within the slack.
        if (!t.fitHeight && need.lines > 0 && need.height > r.h + kSlack) {
            std::snprintf(buf, sizeof buf, "needs %.0f of height (%d lines) in a %.0f-high rectangle",
                          need.height, need.lines, r.h);
            Add(path, LayoutFault::TextTooBig, buf);
        }
    }

    std::vector<LayoutProblem> TakeProblems() { return std::move(problems_); }

  private:
    void Add(const std::string& path, LayoutFault fault, const std::string& what) {
        problems_.push_back({path, path + " " + what, fault});
    }

    const Canvas& canvas_;
    FontLibrary& fonts_;
    // Held by reference, like the canvas and the fonts, so the caller's list must outlive the
    // walker.
    const std::vector<std::string>& decorations_;
    std::vector<Item> items_;
    std::vector<std::unique_ptr<Item>> holders_;
    std::vector<LayoutProblem> problems_;
};

}  // namespace

std::vector<LayoutProblem> LayoutAudit::Check(const Canvas& canvas,
                                              const std::vector<std::string>& decorations) {
    UiSystem* ui = canvas.runtime().GetSystem<UiSystem>();
    // Takes the fonts of the running interface when there is one, and the process-wide library
    // otherwise.
    FontLibrary& fonts = ui ? ui->text().fonts() : FontLibrary::Default();
    Walker w(canvas, fonts, decorations);
    w.Walk(canvas.gameObject(), "", nullptr, false);
    return w.Finish();
}

std::vector<LayoutProblem> LayoutAudit::CheckText(const Text& text, const std::string& path) {
    const GameObject* obj = text.gameObject();
    const Canvas* canvas = nullptr;
    // Climbs from the text's own object to the nearest canvas.
    for (const GameObject* g = obj; g && !canvas; g = g->parent()) canvas = g->GetComponent<Canvas>();
    UiSystem* ui = obj->runtime().GetSystem<UiSystem>();
    FontLibrary& fonts = ui ? ui->text().fonts() : FontLibrary::Default();
    static const std::vector<std::string> none;
    // A text under no canvas gives an empty list because nothing was checked, not because it
    // passed.
    if (!canvas) return {};
    Walker w(*canvas, fonts, none);
    w.CheckText(text, path);
    return w.TakeProblems();
}

}  // namespace engine::ui
