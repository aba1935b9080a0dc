/*
 * Sizes, draws and hit-tests one screen layer's tree of UI objects. Layout walks the tree and
 * stores a rectangle, clip and alpha in each RectTransform; DrawNode and HitNode then work from
 * those stored values, so both see the tree as it was at the last layout. Canvas space runs y up
 * from the bottom-left corner in scaled units, screen space runs y down in output pixels, and
 * scale_ converts between them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
// An absent `a` means unclipped, so the result is `b` alone. Rectangles that do not meet give a
// zero-sized rectangle rather than nullopt, which would lift the clip altogether.
std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class F>
void ForWidgets(GameObject* obj, F&& f) {
    for (auto& c : obj->components())
        if (auto* w = ComponentCast<Widget>(c.get()); w && w->enabled()) f(w);
}
}  // namespace

void Canvas::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    // OnEnable can add the canvas only to a UiSystem that exists.
    UiSystem::Ensure(runtime());
    UpdateScale();
}

void Canvas::OnEnable() {
    if (auto* u = runtime().GetSystem<UiSystem>()) u->Add(this);
    if (auto* rs = runtime().GetSystem<RenderSystem>(); rs && !registered_) {
        rs->Add(static_cast<ScreenLayer*>(this));
        registered_ = true;
    }
}

void Canvas::OnDisable() {
    if (auto* u = runtime().GetSystem<UiSystem>()) u->Remove(this);
    if (auto* rs = runtime().GetSystem<RenderSystem>(); rs && registered_) {
        rs->Remove(static_cast<ScreenLayer*>(this));
        registered_ = false;
    }
}

// Repeats the unregistering; registered_ keeps the render layer from being removed twice.
void Canvas::OnDestroy() {
    OnDisable();
}

void Canvas::SetScreenSize(IntSize size) {
    // An empty output keeps the last usable size, so the scale is never worked out from zero
    // pixels.
    if (size.w <= 0 || size.h <= 0) return;
    screen_ = size;
    UpdateScale();
}

void Canvas::UpdateScale() {
    float sw = float(screen_.w) / referenceSize.x, sh = float(screen_.h) / referenceSize.y;
    if (scaleMode == ScaleMode::Expand) {
        scale_ = std::min(sw, sh);
    } else {
        float m = Clamp01(match);
        scale_ = std::pow(2.0f, Lerp(std::log2(sw), std::log2(sh), m));
    }
    // Written as a negation so that NaN is caught along with zero and negatives; the conversions
    // below divide by scale_.
    if (!(scale_ > 0)) scale_ = 1;
}

Vec2 Canvas::canvasSize() const {
    return {screen_.w / scale_, screen_.h / scale_};
}

Rect Canvas::safeArea() const {
    return safeArea_.value_or(Rect{0, 0, float(screen_.w), float(screen_.h)});
}

Rect Canvas::safeAreaInCanvas() const {
    Rect s = safeArea();
    return {s.x / scale_, s.y / scale_, s.w / scale_, s.h / scale_};
}

// Flips y: on a 1080 pixel high screen at scale 1, a pointer at y 30 is at canvas y 1050.
Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    return {p.x / scale_, (screen_.h - p.y) / scale_};
}

// A canvas rectangle starts at its bottom edge and a screen one at its top, so the top edge is
// what gets flipped: at scale 1 on 1080 pixels, y 100 with height 50 becomes y 930.
Rect Canvas::CanvasToScreen(Rect r) const {
    return {r.x * scale_, screen_.h - (r.y + r.h) * scale_, r.w * scale_, r.h * scale_};
}

// Registering a name again replaces both its root and its focus rule. The set is updated first
// because the name is moved from in the last line.
void Canvas::RegisterWindow(std::string name, GameObject* root, WindowFocus focus) {
    if (focus == WindowFocus::PassesBy)
        passesFocus_.insert(name);
    else
        passesFocus_.erase(name);
    windows_[std::move(name)] = root;
}

GameObject* Canvas::window(std::string_view name) const {
    auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second;
}

void Canvas::Layout() {
    UpdateScale();
    auto* root = gameObject()->GetComponent<RectTransform>();
    Vec2 size = canvasSize();
    // The root is pinned to the canvas size on each layout, overriding whatever was set on its
    // transform.
    root->anchorMin = root->anchorMax = {0, 0};
    root->pivot = {0, 0};
    root->offsetMin = {0, 0};
    root->offsetMax = size;
    LayoutNode(gameObject(), Rect{0, 0, size.x, size.y}, Xf{}, 1, std::nullopt);
}

void Canvas::LayoutNode(GameObject* obj, Rect parentRect, Xf parentXf, float parentAlpha,
                        std::optional<Rect> clip) {
    if (!obj->activeInHierarchy()) return;
    auto* rt = obj->GetComponent<RectTransform>();
    Rect rect = parentRect;
    Xf xf = parentXf;
    float alpha = parentAlpha;
    std::optional<Rect> childClip = clip;
    if (rt) {
        // The width is settled before the rectangle so that PreLayout can adjust the transform to
        // it, as wrapped content that sets its own height must; ComputeIn then picks up the
        // change.
        float width = rt->WidthIn(parentRect);
        ForWidgets(obj, [&](Widget* w) { w->PreLayout(width); });
        rect = rt->ComputeIn(parentRect);
        Vec2 s = obj->localScale();
        if (s.x != 1 || s.y != 1) {
            // Scale about the pivot: x' = parent(p + (x - p) s).
            float px = rect.x + rect.w * rt->pivot.x, py = rect.y + rect.h * rt->pivot.y;
            // For px 100 and s.x 0.5 under an unscaled parent, tx is 50: x 100 stays at 100 and x
            // 200 lands at 150.
            xf = {parentXf.sx * s.x, parentXf.sy * s.y, parentXf.sx * px * (1 - s.x) + parentXf.tx,
                  parentXf.sy * py * (1 - s.y) + parentXf.ty};
        }
        alpha *= rt->alpha;
        rt->rect_ = rect;
        rt->canvasRect_ = xf.Apply(rect);
        rt->screenRect_ = CanvasToScreen(rt->canvasRect_);
        // The object itself keeps the inherited clip; clipChildren narrows the clip for its
        // descendants only.
        rt->clip_ = clip;
        rt->worldAlpha_ = alpha;
        if (rt->clipChildren) childClip = Intersect(clip, rt->screenRect_);
    }
    // Children go first so that PostLayout can read their results. If a widget asks for it, the
    // children are laid out once more; the limit of two passes ends the loop even if it keeps
    // asking.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < obj->childCount(); ++i)
            LayoutNode(obj->GetChild(i), rect, xf, alpha, childClip);
        bool again = false;
        // PostLayout stands before the `||` so that it runs for each widget even after one has
        // asked for another pass.
        ForWidgets(obj, [&](Widget* w) { again = w->PostLayout() || again; });
        if (!again) break;
    }
}

void Canvas::DrawScreen(RenderBackend& backend) {
    auto* u = runtime().GetSystem<UiSystem>();
    if (!u) return;
    // The output was resized since the last layout, so the stored rectangles are stale and must be
    // rebuilt before drawing.
    if (backend.outputSize().w > 0 && !(backend.outputSize() == screen_)) {
        SetScreenSize(backend.outputSize());
        Layout();
    }
    // The same setting that spares a headless run the world it never shows spares it the interface:
    // pointer handling, the driver and the state lay out when they read a rectangle (UiSystem.h).
    if (!backend.drawsPixels())
        if (auto* rs = runtime().GetSystem<RenderSystem>(); rs && !rs->drawUnseenWorld) return;
    UiSystem::LayOutPutOff();  // a screenshot of a headless frame draws that frame's layout
    UiPainter painter(backend, u->text(), scale_);
    DrawNode(gameObject(), painter);
    const KeyFocus& focus = u->focus();
    if (focus.ringShown() && focus.focused()->canvas() == this)
        if (RectTransform* rt = focus.focused()->rectTransform()) {
            painter.SetCurrent(rt);  // fades with its window
            painter.SetClip(rt->screenClip());
            focusRing.Draw(painter, rt->screenRect());
        }
    // Lifts the last clip so that it does not outlast this canvas's drawing.
    painter.SetClip(std::nullopt);
}

void Canvas::DrawNode(GameObject* obj, UiPainter& painter) {
    if (!obj->activeInHierarchy()) return;
    if (auto* rt = obj->GetComponent<RectTransform>()) {
        // Alpha multiplies down the tree, so a fully faded object hides its whole subtree.
        if (rt->worldAlpha() <= 0) return;
        painter.SetCurrent(rt);
        bool any = false;
        ForWidgets(obj, [&](Widget* w) {
            if (!any) painter.SetClip(rt->screenClip());
            any = true;
            w->Draw(painter);
        });
    }
    for (size_t i = 0; i < obj->childCount(); ++i) DrawNode(obj->GetChild(i), painter);
}

GameObject* Canvas::HitTest(Vec2 p) const {
    return HitNode(gameObject(), p);
}

// Searches children from last to first, the reverse of drawing, so the top-most one wins. A child
// may be hit outside its parent's rectangle, since only the clip and alpha rule out a subtree. The
// canvas root itself is never returned, so a miss gives null.
GameObject* Canvas::HitNode(GameObject* obj, Vec2 p) const {
    if (!obj->activeInHierarchy()) return nullptr;
    auto* rt = obj->GetComponent<RectTransform>();
    if (rt && rt->screenClip() && !rt->screenClip()->Contains(p)) return nullptr;
    if (rt && rt->worldAlpha() <= 0) return nullptr;
    for (size_t i = obj->childCount(); i-- > 0;)
        if (GameObject* hit = HitNode(obj->GetChild(i), p)) return hit;
    if (!rt || obj == gameObject() || !rt->screenRect().Contains(p)) return nullptr;
    bool takes = false;
    ForWidgets(obj, [&](Widget* w) { takes = takes || w->raycastTarget; });
    return takes ? obj : nullptr;
}

}  // namespace engine::ui
