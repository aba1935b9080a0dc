#include "engine/input/Input.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

bool IsInteractKey(Key k) {
    return k == Key::E || k == Key::Space || k == Key::Enter;
}

// Takes the edges of one button for this frame: edges that change nothing (a press while held, a
// release while up) are dropped, the first change is this frame's, and from the second change on
// they wait for the next frame. Returns the edge that changed the button, if one did.
template <class Edge, class IsDown>
std::optional<Edge> TakeFrameEdge(std::vector<Edge>& edges, bool& held, IsDown isDown) {
    std::optional<Edge> changed;
    size_t i = 0;
    for (; i < edges.size(); ++i) {
        if (isDown(edges[i]) == held) continue;
        if (changed) break;
        held = !held;
        changed = edges[i];
    }
    edges.erase(edges.begin(), edges.begin() + std::ptrdiff_t(i));
    return changed;
}

}  // namespace

void Input::BeginFrame() {
    Pending p = pending_;
    pending_ = Pending{};

    const bool wasHeld = held_;
    if (auto edge = TakeFrameEdge(pointerEdges_, held_, [](const PointerEdge& e) { return e.down; }))
        position_ = edge->position;
    pressed_ = held_ && !wasHeld;
    released_ = wasHeld && !held_;
    // Where the pointer is now, unless a change still waits: then it stays where this frame's change
    // was, and the latest position waits with it (feeds before the next frame are later still).
    if (p.hasPosition) {
        if (pointerEdges_.empty()) {
            position_ = p.position;
        } else {
            pending_.hasPosition = true;
            pending_.position = p.position;
        }
    }
    wheel_ = p.wheel;
    backReleased_ = p.back;

    interactPressed_ = p.interact;
    padConfirm_ = p.interact;
    claimed_ = false;
    for (size_t i = 0; i < keysHeld_.size(); ++i) {
        bool held = keysHeld_[i];
        TakeFrameEdge(keyEdges_[i], held, [](bool down) { return down; });
        keysPressed_[i] = held && !keysHeld_[i];
        keysHeld_[i] = held;
        if (keysPressed_[i] && IsInteractKey(Key(i))) interactPressed_ = true;
    }
}

bool Input::confirmPressed() const {
    return padConfirm_ || keysPressed_[size_t(Key::Enter)] || keysPressed_[size_t(Key::Space)];
}

Vec2 Input::axes() const {
    if (claimed_) return {};
    auto held = [&](Key a, Key b) { return keysHeld_[size_t(a)] || keysHeld_[size_t(b)]; };
    Vec2 k{float(held(Key::Right, Key::D)) - float(held(Key::Left, Key::A)),
           float(held(Key::Up, Key::W)) - float(held(Key::Down, Key::S))};
    // Keys win over the stick: a player who reaches for the keyboard means it. Diagonals are
    // normalised so walking diagonally is not faster.
    if (k.x != 0 || k.y != 0) return k.Normalized();
    Vec2 s{std::clamp(stick_.x, -1.0f, 1.0f), std::clamp(stick_.y, -1.0f, 1.0f)};
    return s.LengthSquared() > 1.0f ? s.Normalized() : s;
}

void Input::FeedPointerDown(Vec2 screenPx) {
    pointerEdges_.push_back({true, screenPx});
    FeedPointerMove(screenPx);
}

void Input::FeedPointerUp(Vec2 screenPx) {
    pointerEdges_.push_back({false, screenPx});
    FeedPointerMove(screenPx);
}

void Input::FeedPointerMove(Vec2 screenPx) {
    pending_.hasPosition = true;
    pending_.position = screenPx;
}

void Input::FeedWheel(float amount) {
    pending_.wheel += amount;
}

void Input::FeedBack() {
    pending_.back = true;
}

void Input::FeedKey(Key k, bool down) {
    if (k == Key::Count) return;
    keyEdges_[size_t(k)].push_back(down);
}

// The stick is a level, not an event: it holds until fed again.
void Input::FeedStick(Vec2 axes) {
    stick_ = axes;
}

void Input::FeedInteractButton() {
    pending_.interact = true;
}

void Input::FeedTap(Vec2 screenPx) {
    FeedPointerDown(screenPx);
    FeedPointerUp(screenPx);
}

}  // namespace engine
