/*
 * Routes each frame's pointer to widgets, keeps the canvases laid out and lets automation find,
 * read and press widgets by path. BeginFrame feeds Input's state to HandlePointer and then moves
 * the key focus; PreRender lays out again so drawing sees what those events changed. Layout, hit
 * tests and look-ups share one canvas list sorted by sortOrder. The press, drag and hover pointers
 * are raw and last across frames, so a widget has to pass through Forget before it is destroyed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

UiSystem::UiSystem(Runtime& runtime)
    : runtime_(runtime), text_(FontLibrary::Default()), self_(std::make_shared<UiSystem*>(this)) {}

// Hooks test both the weak lock and the pointer inside it, so clearing the pointer silences them
// from the start of destruction, even while a lock keeps the cell alive.
UiSystem::~UiSystem() {
    *self_ = nullptr;
}

UiSystem& UiSystem::Ensure(Runtime& runtime) {
    if (auto* u = runtime.GetSystem<UiSystem>()) return *u;
    UiSystem& u = runtime.AddSystem<UiSystem>(runtime);
    // Hooking at once lets automation look widgets up before the first BeginFrame.
    u.InstallHooks();
    return u;
}

void UiSystem::SetTextScale(float scale) {
    // 0.8 gives 1 and 1.25 stays; infinity and NaN fall back to 1.
    textScale_ = std::isfinite(scale) ? std::max(1.0f, scale) : 1.0f;
}

// Runs again every frame, so an Input or Automation added after this system still gets its hooks.
// The remembered pointers keep the same instance from being hooked twice.
void UiSystem::InstallHooks() {
    std::weak_ptr<UiSystem*> weak = self_;
    if (auto* in = runtime_.GetSystem<Input>(); in && in != hookedInput_) {
        hookedInput_ = in;
        in->pointerOverWidgetHook = [weak](Vec2 p) {
            auto s = weak.lock();
            return s && *s && (*s)->IsPointerOverWidget(p);
        };
    }
    if (auto* a = runtime_.GetSystem<Automation>(); a && a != hookedAutomation_) {
        hookedAutomation_ = a;
        a->findWidget = [weak](std::string_view path, AutomationWidget& out) {
            auto s = weak.lock();
            return s && *s && (*s)->FindWidget(path, out);
        };
        a->SetStateMember("windows", [weak]() {
            auto s = weak.lock();
            return s && *s ? (*s)->WindowsState() : nlohmann::json::object();
        });
        // Every text's size multiplier (the players' text size).
        a->SetStateMember("textScale", [weak]() -> nlohmann::json {
            auto s = weak.lock();
            return s && *s ? (*s)->textScale() : 1.0f;
        });
        // "window/widget" the keys would press, or null while no window owns the focus.
        a->SetStateMember("focus", [weak]() -> nlohmann::json {
            auto s = weak.lock();
            if (!s || !*s) return nullptr;
            std::string path = (*s)->focus().Path();
            return path.empty() ? nlohmann::json(nullptr) : nlohmann::json(path);
        });
    }
}

// Adding a canvas twice has no effect. The stable sort keeps canvases of equal sortOrder in the
// order they were added. The list is sorted only here, so a later change to sortOrder does not
// move a canvas by itself.
void UiSystem::Add(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) return;
    canvases_.push_back(c);
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
}

void UiSystem::Remove(Canvas* c) {
    std::erase(canvases_, c);
}

void UiSystem::Forget(Widget* w) {
    // Each role is cleared on its own, since one widget can be pressed, dragged and hovered at
    // once.
    if (press_ == w) press_ = nullptr;
    if (drag_ == w) {
        drag_ = nullptr;
        dragging_ = false;
    }
    if (hover_ == w) hover_ = nullptr;
    focus_.Forget(w);
}

void UiSystem::LayoutAll() {
    laidOut_ = true;
    IntSize size{};
    if (auto* rs = runtime_.GetSystem<RenderSystem>()) size = rs->screenSize();
    for (Canvas* c : canvases_) {
        // Without a render system or a real screen size, the canvases keep the size they had.
        if (size.w > 0 && size.h > 0) c->SetScreenSize(size);
        c->Layout();
    }
}

void UiSystem::BeginFrame() {
    InstallHooks();
    auto* in = runtime_.GetSystem<Input>();
    if (!in) return;
    // The values fill PointerFrame by position. Swapping two of the booleans would still compile,
    // so keep them in the struct's order.
    PointerFrame f{in->pointerPressed(), in->pointerReleased(), in->pointerHeld(), in->pointerPosition(),
                   in->wheel()};
    HandlePointer(f);
    focus_.Update(*in, float(runtime_.time().unscaledDeltaTime));
}

void UiSystem::PreRender() {
    LayoutAll();
}

GameObject* UiSystem::HitTest(Vec2 p) {
    // The list ascends by sortOrder, so walking it backwards asks the top-most canvas first.
    for (size_t i = canvases_.size(); i-- > 0;)
        if (GameObject* g = canvases_[i]->HitTest(p)) return g;
    return nullptr;
}

bool UiSystem::IsPointerOverWidget(Vec2 p) {
    return HitTest(p) != nullptr;
}

// Climbs from `obj` to the nearest active, enabled widget that wants the event, so a hit on a
// button's label reaches the button. The canvas object's own widgets are still asked before the
// climb stops there.
Widget* UiSystem::HandlerFor(GameObject* obj, bool (Widget::*wants)() const) const {
    for (GameObject* g = obj; g; g = g->parent()) {
        for (auto& c : g->components())
            if (auto* w = ComponentCast<Widget>(c.get()); w && w->isActiveAndEnabled() && (w->*wants)())
                return w;
        if (g->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void UiSystem::HandlePointer(const PointerFrame& f) {
    // A frame where the pointer only rests (no press, hold, release or wheel) finds the hover in the
    // layout the last frame was drawn with; the frame lays out again before it is drawn, and so does
    // anything that presses or asks what lies under a press.
    if (f.pressed || f.released || f.held || f.wheel != 0 || !laidOut_) LayoutAll();
    GameObject* hit = HitTest(f.position);
    hover_ = hit ? HandlerFor(hit, &Widget::handlesPress) : nullptr;
    PointerEvent ev{f.position, pressPos_, f.position - lastPos_, f.wheel};

    if (f.pressed) {
        // The press and drag handlers are looked up separately: on a button inside a scroll view,
        // press_ is the button and drag_ the scroll view.
        press_ = hover_;
        drag_ = hit ? HandlerFor(hit, &Widget::handlesDrag) : nullptr;
        dragging_ = false;
        pressPos_ = lastPos_ = f.position;
        // The event was built with the previous press position and movement, so both are replaced
        // before the widget sees it.
        ev.pressPosition = f.position;
        ev.delta = {};
        if (press_) press_->OnPointerDown(ev);
    } else if (f.held && (press_ || drag_) && !(f.position == lastPos_)) {
        if (drag_ && !dragging_) {
            // A drag on the widget that was pressed starts at once (sliders, the joystick); a drag that
            // began on a button inside a scroll view waits for the threshold and then cancels the press.
            if (drag_ == press_ || Vec2::Distance(f.position, pressPos_) >= kDragThreshold) {
                dragging_ = true;
                if (press_ && press_ != drag_) {
                    Widget* p = press_;
                    // With press_ cleared, the later release finds nothing to click; the button
                    // gets only its OnPointerUp.
                    press_ = nullptr;
                    p->OnPointerUp(ev);
                }
                if (drag_) drag_->OnBeginDrag(ev);
            }
        }
        // lastPos_ also advances while a drag waits for the threshold. Pressed at y = 100, then
        // moved to 108 and 113, the drag starts at distance 13, but the first OnDrag carries a
        // delta of 5.
        if (dragging_ && drag_) drag_->OnDrag(ev);
        lastPos_ = f.position;
    }

    if (f.released) {
        // The held branch may already have sent this frame's movement and advanced lastPos_.
        // Measuring again gives zero then, so OnDrag does not repeat it.
        ev.delta = f.position - lastPos_;
        if (dragging_ && drag_ && !(ev.delta == Vec2{})) drag_->OnDrag(ev);
        Widget* p = press_;
        press_ = nullptr;
        if (p) {
            p->OnPointerUp(ev);
            // A click needs the pointer to be released over the widget it pressed. Comparing with
            // hover_ first also covers a widget forgotten during OnPointerUp: hover_ is null by
            // then, so `p` is not touched.
            if (p == hover_ && p->isActiveAndEnabled()) p->OnPointerClick(ev);
        }
        // A widget that handles both press and drag gets its release and click before OnEndDrag.
        if (dragging_ && drag_) drag_->OnEndDrag(ev);
        drag_ = nullptr;
        dragging_ = false;
    }

    // The wheel climbs from the hit object on its own, so it scrolls a view even with the pointer
    // over a button inside it.
    if (f.wheel != 0 && hit)
        if (Widget* s = HandlerFor(hit, &Widget::handlesScroll)) s->OnScroll(ev);
}

// Sends the events straight to the handler without a hit test, so a widget covered by another
// still gets them. press_, drag_ and hover_ stay as they are, which leaves a real pointer press
// undisturbed.
bool UiSystem::Press(GameObject* obj) {
    if (!obj || !obj->activeInHierarchy()) return false;
    LayoutAll();
    Widget* h = HandlerFor(obj, &Widget::handlesPress);
    if (!h) return false;
    Vec2 c{};
    if (auto* rt = h->rectTransform()) c = rt->screenRect().center();
    PointerEvent ev{c, c, {}, 0};
    h->OnPointerDown(ev);
    h->OnPointerUp(ev);
    // The widget may have been disabled by its own press or release, in which case no click
    // follows.
    if (h->isActiveAndEnabled()) h->OnPointerClick(ev);
    return true;
}

namespace {
// Searches depth first and leaves out `root` itself: a match deep inside an earlier child wins
// over a later direct child.
GameObject* FindByName(GameObject* root, std::string_view name) {
    for (auto& ch : root->children()) {
        if (ch->name() == name) return ch.get();
        if (GameObject* g = FindByName(ch.get(), name)) return g;
    }
    return nullptr;
}
}  // namespace

// "settings/closeButton" splits into the window "settings" and the rest "closeButton". "settings/"
// gives the window's root, and a path without a slash gives null. If a window lacks the widget,
// the search goes on to the next canvas.
GameObject* UiSystem::FindWidgetObject(std::string_view path) const {
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) return nullptr;
    std::string_view win = path.substr(0, slash), rest = path.substr(slash + 1);
    for (Canvas* c : canvases_) {
        GameObject* root = c->window(win);
        if (!root) continue;
        if (rest.empty()) return root;
        if (GameObject* g = root->Find(rest)) return g;
        // Names are unique within a window, so the bare name is enough whatever the nesting.
        if (rest.find('/') == std::string_view::npos)
            if (GameObject* g = FindByName(root, rest)) return g;
    }
    return nullptr;
}

// A hidden widget is still found and returns true, with `visible` false.
bool UiSystem::FindWidget(std::string_view path, AutomationWidget& out) {
    GameObject* g = FindWidgetObject(path);
    if (!g) return false;
    out.visible = g->activeInHierarchy();
    out.interactable = false;
    if (auto* s = g->GetComponent<Selectable>())
        out.interactable = out.visible && s->interactable && s->isActiveAndEnabled();
    // The callbacks keep the path and id instead of a pointer. Each call looks the path up again
    // and does nothing if the object there now has another id.
    uint64_t id = g->id();
    std::weak_ptr<UiSystem*> weak = self_;
    std::string p(path);
    out.press = [weak, p, id]() {
        auto s = weak.lock();
        if (!s || !*s) return;
        GameObject* obj = (*s)->FindWidgetObject(p);
        if (obj && obj->id() == id) (*s)->Press(obj);
    };
    // The slider or list found again at the call, so a widget gone since the look-up is left alone.
    auto same = [weak, p, id]() -> GameObject* {
        auto s = weak.lock();
        if (!s || !*s) return nullptr;
        GameObject* obj = (*s)->FindWidgetObject(p);
        return obj && obj->id() == id ? obj : nullptr;
    };
    if (auto* slider = g->GetComponent<Slider>(); slider && slider->enabled()) {
        out.minValue = slider->minValue;
        out.maxValue = slider->maxValue;
        out.wholeNumbers = slider->wholeNumbers;
        // A gauge shows a value; nothing the player can move.
        if (!slider->draggable) out.interactable = false;
        out.setValue = [same](float v) {
            if (GameObject* obj = same())
                if (auto* s = obj->GetComponent<Slider>()) s->SetValue(v);
        };
    }
    if (auto* list = g->GetComponent<Dropdown>(); list && list->enabled()) {
        out.options = list->options;
        out.pick = [same](int index) {
            if (GameObject* obj = same())
                if (auto* d = obj->GetComponent<Dropdown>()) {
                    d->Hide();
                    d->SetValue(index);
                }
        };
    }
    return true;
}

namespace {
// Writes one flat entry per name, parents before children, and the first object with a name keeps
// it. A button "closeButton" gives "interactable", and its label "closeButtonText" a separate
// "text". Objects with nothing to report are left out, but their children are still visited; an
// inactive object hides its whole subtree.
void CollectWidgets(GameObject* obj, nlohmann::json& out) {
    if (!obj->activeInHierarchy()) return;
    if (!obj->name().empty()) {
        nlohmann::json entry = nlohmann::json::object();
        if (auto* t = obj->GetComponent<Text>(); t && t->enabled()) entry["text"] = t->text();
        if (auto* s = obj->GetComponent<Slider>(); s && s->enabled()) entry["value"] = s->value();
        if (auto* d = obj->GetComponent<Dropdown>(); d && d->enabled()) {
            entry["value"] = d->value();
            entry["options"] = d->options;
        }
        if (auto* b = obj->GetComponent<Button>(); b && b->enabled()) entry["interactable"] = b->interactable;
        if (!entry.empty() && !out.contains(obj->name())) out[obj->name()] = std::move(entry);
    }
    for (auto& ch : obj->children()) CollectWidgets(ch.get(), out);
}
}  // namespace

// An open window without widgets appears as an empty object, a closed one not at all. If two
// canvases have an open window of the same name, the later canvas's entry stays.
nlohmann::json UiSystem::WindowsState() const {
    nlohmann::json j = nlohmann::json::object();
    for (Canvas* c : canvases_)
        for (auto& [name, root] : c->windows()) {
            if (!root || !root->activeInHierarchy()) continue;
            nlohmann::json widgets = nlohmann::json::object();
            for (auto& ch : root->children()) CollectWidgets(ch.get(), widgets);
            j[name] = std::move(widgets);
        }
    return j;
}

}  // namespace engine::ui
