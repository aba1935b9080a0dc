#pragma once
// This frame's input, gathered in phase 1 from the platform's events (or from the automation driver).
// Mouse and touch are one pointer: a touch and the mouse event the system makes from it count once.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

// Tab also stands for the controller's view (back) button: the key that opens the settings in play.
enum class Key { Left, Right, Up, Down, W, A, S, D, E, Space, Enter, Escape, Tab, Count };

class Input : public System {
  public:
    int order() const override { return -1000; }
    void BeginFrame() override;  // turns what was fed since the last frame into this frame's state

    // Pointer, in screen pixels (origin top-left).
    bool pointerPressed() const { return pressed_; }    // went down this frame
    bool pointerReleased() const { return released_; }  // went up this frame
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }
    float wheel() const { return wheel_; }  // scroll this frame, positive up
    // Back key (Escape, the phone's back key) released this frame.
    bool backReleased() const { return backReleased_; }
    // Keyboard (arrows, WASD, the controller's d-pad) and game-controller left stick, each axis in
    // [-1, 1], y up. Zero on a frame the interface claimed the keys (a window has the focus).
    Vec2 axes() const;
    // Interaction key (E, Space, Enter) or the controller's A button, pressed this frame; false on a
    // frame the interface claimed the keys.
    bool interactPressed() const { return interactPressed_ && !claimed_; }
    // Enter, Space or the controller's A pressed this frame, claimed or not (what confirms a widget).
    bool confirmPressed() const;
    bool keyHeld(Key k) const { return keysHeld_[size_t(k)]; }
    bool keyPressed(Key k) const { return keysPressed_[size_t(k)]; }

    // The interface takes this frame's keys, stick and interaction presses for its focus, so the cat
    // does not walk while a window is steered; cleared at every BeginFrame.
    void ClaimForInterface() { claimed_ = true; }
    bool claimedByInterface() const { return claimed_; }
    // Swallows this frame's back key (an open list closes on it, not the window under it).
    void ConsumeBack() { backReleased_ = false; }

    // Whether the pointer is over an interface widget that takes pointer input; answered by the
    // interface layer through this hook (false when there is none).
    std::function<bool(Vec2 screenPx)> pointerOverWidgetHook;
    bool IsPointerOverWidget() const { return pointerOverWidgetHook && pointerOverWidgetHook(position_); }

    // Feeding, from the platform layer and the automation driver; takes effect at the next BeginFrame.
    void FeedPointerDown(Vec2 screenPx);
    void FeedPointerUp(Vec2 screenPx);
    void FeedPointerMove(Vec2 screenPx);
    void FeedWheel(float amount);
    void FeedBack();
    void FeedKey(Key k, bool down);
    void FeedStick(Vec2 axes);  // controller left stick, y up, each axis in [-1, 1]
    void FeedInteractButton();  // controller A (the d-pad feeds the arrow keys)
    // A tap as the driver makes it: down at the next frame, up at the one after.
    void FeedTap(Vec2 screenPx);
    // A key stroke as the driver makes it: pressed (and held) at the next frame, up at the one after.
    void FeedKeyStroke(Key k) {
        FeedKey(k, true);
        FeedKey(k, false);
    }
    // The stick level last fed (raw, before the keyboard takes over in axes()).
    Vec2 stick() const { return stick_; }

  private:
    // Presses and releases waiting to be seen, oldest first. A frame shows at most one change of a
    // button, so a press and release fed between two frames show as a press, then a release, and a
    // release followed by a new press (a quick second tap) is not lost either.
    struct PointerEdge {
        bool down;
        Vec2 position;
    };
    struct Pending {
        bool back = false, interact = false;
        bool hasPosition = false;
        Vec2 position;
        float wheel = 0;
    };
    Pending pending_;
    std::vector<PointerEdge> pointerEdges_;
    std::array<std::vector<bool>, size_t(Key::Count)> keyEdges_{};  // true = down
    bool pressed_ = false, released_ = false, held_ = false, backReleased_ = false, interactPressed_ = false;
    bool padConfirm_ = false, claimed_ = false;
    Vec2 position_;
    float wheel_ = 0;
    Vec2 stick_;
    std::array<bool, size_t(Key::Count)> keysHeld_{}, keysPressed_{};
};

}  // namespace engine
