#include "engine/input/Input.h"

namespace engine {

namespace {

// A press and its release arriving between the same two frames must still be seen as a press first,
// so the release waits one frame. This keeps a quick click, a tap from the driver and a key poke alike.
struct Edge {
    bool pressed = false, released = false;
};

Edge Advance(bool down, bool up, bool& held, bool& deferredUp) {
    Edge e;
    if (deferredUp) {
        e.released = true;
        held = false;
        deferredUp = false;
    }
    if (down) {
        e.pressed = !held;
        held = true;
        if (up) deferredUp = true;
    } else if (up && held) {
        e.released = true;
        held = false;
    }
    return e;
}

bool IsInteractKey(Key k) { return k == Key::E || k == Key::Space || k == Key::Enter; }

}  // namespace

void Input::BeginFrame() {
    Pending p = pending_;
    pending_ = Pending{};

    if (p.hasPosition) position_ = p.position;
    Edge pointer = Advance(p.down, p.up || p.tapRelease, held_, releaseNextFrame_);
    pressed_ = pointer.pressed;
    released_ = pointer.released;
    wheel_ = p.wheel;
    backReleased_ = p.back;

    interactPressed_ = p.interact;
    for (size_t i = 0; i < keysHeld_.size(); ++i) {
        bool held = keysHeld_[i];
        bool deferred = keyUpNextFrame_[i];
        Edge e = Advance(p.keyDown[i], p.keyUp[i], held, deferred);
        keysHeld_[i] = held;
        keyUpNextFrame_[i] = deferred;
        keysPressed_[i] = e.pressed;
        if (e.pressed && IsInteractKey(Key(i))) interactPressed_ = true;
    }
}

Vec2 Input::axes() const {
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
    pending_.down = true;
    pending_.hasPosition = true;
    pending_.position = screenPx;
}

void Input::FeedPointerUp(Vec2 screenPx) {
    pending_.up = true;
    pending_.hasPosition = true;
    pending_.position = screenPx;
}

void Input::FeedPointerMove(Vec2 screenPx) {
    pending_.hasPosition = true;
    pending_.position = screenPx;
}

void Input::FeedWheel(float amount) { pending_.wheel += amount; }

void Input::FeedBack() { pending_.back = true; }

void Input::FeedKey(Key k, bool down) {
    if (k == Key::Count) return;
    if (down)
        pending_.keyDown[size_t(k)] = true;
    else
        pending_.keyUp[size_t(k)] = true;
}

// The stick is a level, not an event: it holds until fed again.
void Input::FeedStick(Vec2 axes) { stick_ = axes; }

void Input::FeedInteractButton() { pending_.interact = true; }

void Input::FeedTap(Vec2 screenPx) {
    FeedPointerDown(screenPx);
    pending_.tapRelease = true;
}

}  // namespace engine
