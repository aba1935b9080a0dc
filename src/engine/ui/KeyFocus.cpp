#include "engine/ui/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

bool IsUnder(const GameObject* g, const GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// Faded out when any transform above it is: the chain's own alphas, so that asking every frame does not
// lay out the interface a headless frame put off.
bool Shown(const GameObject* obj) {
    if (!obj->activeInHierarchy()) return false;
    for (const GameObject* g = obj; g; g = g->parent())
        if (auto* rt = g->GetComponent<RectTransform>(); rt && rt->alpha <= 0) return false;
    return true;
}

// Reverse drawing order (children last to first, then the object itself): the first window found
// that takes the focus is the top-most.
template <class F>
GameObject* TopMost(GameObject* obj, F&& takes) {
    if (!Shown(obj)) return nullptr;
    for (size_t i = obj->childCount(); i-- > 0;)
        if (GameObject* g = TopMost(obj->GetChild(i), takes)) return g;
    return takes(obj) ? obj : nullptr;
}

constexpr struct {
    Key key;
    NavDirection direction;
} kArrows[] = {
    {Key::Left, NavDirection::Left},
    {Key::Right, NavDirection::Right},
    {Key::Up, NavDirection::Up},
    {Key::Down, NavDirection::Down},
};

}  // namespace

bool KeyFocus::Collect(GameObject* scope) {
    candidates_.clear();
    std::vector<Selectable*> all;
    scope->GetComponentsInChildren<Selectable>(all);
    for (Selectable* s : all) {
        if (!s->isActiveAndEnabled() || !s->interactable || !Shown(s->gameObject())) continue;
        if (auto* slider = dynamic_cast<Slider*>(s); slider && !slider->draggable) continue;
        RectTransform* rt = s->rectTransform();
        if (!rt) continue;
        Rect r = rt->screenRect();
        if (r.w <= 0 || r.h <= 0) continue;
        // Only what a tap could reach: a widget under a fade or another layer is skipped. One scrolled
        // out of its view is kept; focusing it scrolls it in.
        Vec2 c = r.center();
        if (auto clip = rt->screenClip(); !clip || clip->Contains(c))
            if (!IsUnder(ui_.HitTest(c), s->gameObject())) continue;
        candidates_.push_back({s, r});
    }
    return !candidates_.empty();
}

GameObject* KeyFocus::FindOwner(Canvas*& canvas, std::string& windowName) {
    const auto& canvases = ui_.canvases();
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        std::map<const GameObject*, const std::string*> roots;
        for (auto& [name, root] : c->windows())
            if (root && c->WindowTakesFocus(name)) roots[root] = &name;
        if (roots.empty()) continue;
        GameObject* found = TopMost(c->gameObject(), [&](GameObject* obj) {
            auto it = roots.find(obj);
            if (it == roots.end()) return false;
            // An open list of the window is where the keys choose; its catcher covers the rest.
            std::vector<Dropdown*> dropdowns;
            obj->GetComponentsInChildren<Dropdown>(dropdowns);
            for (Dropdown* d : dropdowns)
                if (d->isExpanded() && d->list() && Collect(d->list())) openList_ = d;
            if (!openList_ && !Collect(obj)) return false;
            windowName = *it->second;
            return true;
        });
        if (found) {
            canvas = c;
            return found;
        }
    }
    return nullptr;
}

void KeyFocus::Refresh() {
    Canvas* canvas = nullptr;
    std::string name;
    openList_ = nullptr;
    GameObject* owner = FindOwner(canvas, name);
    if (openList_) owner = openList_->list();
    if (owner != owner_) focused_ = nullptr;
    owner_ = owner;
    ownerName_ = owner ? name : std::string{};
    if (!owner) {
        candidates_.clear();
        focused_ = nullptr;
        return;
    }
    auto find = [&](uint64_t id) -> Selectable* {
        for (auto& c : candidates_)
            if (c.widget->gameObject()->id() == id) return c.widget;
        return nullptr;
    };
    if (focused_ && !find(focused_->gameObject()->id())) focused_ = nullptr;
    if (!focused_)
        if (auto it = remembered_.find(owner->id()); it != remembered_.end()) focused_ = find(it->second);
    if (!focused_) {
        // A list opens on its chosen option; a window on its first widget in reading order.
        size_t at = 0;
        if (openList_ && size_t(openList_->value()) < candidates_.size()) {
            at = size_t(openList_->value());
        } else {
            std::vector<Rect> rects;
            for (auto& c : candidates_) rects.push_back(c.rect);
            at = size_t(std::max(0, FirstFocus(rects)));
        }
        focused_ = candidates_[at].widget;
    }
}

NavDirection KeyFocus::Push(Input& input, float realDt) {
    NavDirection now = NavDirection::None;
    bool fresh = false;
    for (auto& a : kArrows)
        if (input.keyPressed(a.key)) {
            now = a.direction;
            fresh = true;
        }
    if (now == NavDirection::None)
        for (auto& a : kArrows)
            if (input.keyHeld(a.key) && (now == NavDirection::None || a.direction == held_))
                now = a.direction;
    if (now == NavDirection::None) {
        Vec2 s = input.stick();
        if (std::abs(s.x) >= std::abs(s.y) && std::abs(s.x) > kStickDeadZone)
            now = s.x > 0 ? NavDirection::Right : NavDirection::Left;
        else if (std::abs(s.y) > kStickDeadZone)
            now = s.y > 0 ? NavDirection::Up : NavDirection::Down;
    }
    if (now == NavDirection::None) {
        held_ = NavDirection::None;
        return now;
    }
    if (now != held_ || fresh) {
        held_ = now;
        repeatIn_ = kRepeatDelay;
        return now;
    }
    repeatIn_ -= realDt;
    if (repeatIn_ > 0) return NavDirection::None;
    repeatIn_ = std::max(repeatIn_ + kRepeatInterval, 0.0f);
    return now;
}

void KeyFocus::MoveTo(Selectable* s) {
    focused_ = s;
    // A row scrolled out of its list is scrolled in, its whole height shown.
    auto* sv = s->gameObject()->GetComponentInParent<ScrollView>();
    RectTransform* rt = s->rectTransform();
    if (!sv || !rt) return;
    RectTransform* view = sv->viewport ? sv->viewport : sv->rectTransform();
    if (!view) return;
    Rect w = rt->canvasRect(), v = view->canvasRect();
    float offset = sv->scrollOffset();
    if (w.y < v.y)
        offset += v.y - w.y;
    else if (w.yMax() > v.yMax())
        offset -= w.yMax() - v.yMax();
    if (offset != sv->scrollOffset()) {
        sv->SetScrollOffset(offset);
        ui_.LayoutAll();
    }
}

void KeyFocus::PressFocused() {
    if (!focused_ || dynamic_cast<Slider*>(focused_)) return;  // a slider takes steps, not presses
    ui_.Press(focused_->gameObject());
}

void KeyFocus::Update(Input& input, float realDt) {
    Refresh();
    if (!owner_) {
        held_ = NavDirection::None;
        // A player walking the cat by the keys sees the focus in the next window at once.
        bool keys = input.confirmPressed() || input.backReleased() || input.stick().Length() > kStickDeadZone;
        for (auto& a : kArrows) keys = keys || input.keyPressed(a.key);
        if (keys) ringShown_ = true;
        if (input.pointerPressed()) ringShown_ = false;
        return;
    }
    input.ClaimForInterface();
    if (input.pointerPressed() || input.wheel() != 0) ringShown_ = false;

    NavDirection push = Push(input, realDt);
    bool confirm = input.confirmPressed();
    if (push != NavDirection::None || confirm) {
        ui_.LayoutAll();
        Refresh();
        if (!owner_) return;
        if (!ringShown_) {
            // The first key shows where the focus is; it does not act on what the player has not seen.
            ringShown_ = true;
        } else if (push != NavDirection::None) {
            auto* slider = dynamic_cast<Slider*>(focused_);
            if (slider && (push == NavDirection::Left || push == NavDirection::Right)) {
                slider->Step(push == NavDirection::Right ? 1 : -1);
            } else {
                std::vector<Rect> rects;
                int from = 0;
                for (size_t i = 0; i < candidates_.size(); ++i) {
                    rects.push_back(candidates_[i].rect);
                    if (candidates_[i].widget == focused_) from = int(i);
                }
                MoveTo(candidates_[size_t(NextFocus(rects, from, push))].widget);
            }
        } else {
            PressFocused();
        }
    }
    if (openList_ && input.backReleased()) {
        openList_->Hide();
        input.ConsumeBack();
    }
    if (owner_ && focused_ && !openList_) remembered_[owner_->id()] = focused_->gameObject()->id();
}

std::string KeyFocus::Path() const {
    if (!focused_ || ownerName_.empty()) return {};
    return ownerName_ + "/" + focused_->gameObject()->name();
}

void KeyFocus::Forget(const Widget* w) {
    if (focused_ == w) focused_ = nullptr;
    if (openList_ == w) openList_ = nullptr;
}

}  // namespace engine::ui
