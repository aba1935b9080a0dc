#pragma once
// Drains SDL's event queue at the start of every frame (before Input turns the feeds into this
// frame's state) and turns events into Input feeds, window sizes, pauses and the quit request.
// Window builds only: headless runs have no event queue and feed Input from the driver instead.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/System.h"

union SDL_Event;

namespace engine {

class Input;
class Platform;
class Runtime;
class SdlPlatform;

// Radial dead zone of the controller stick, as a share of full deflection: worn sticks rest off centre.
inline constexpr float STICK_DEAD_ZONE = 0.2f;
// Maps a raw stick position (each axis in [-1, 1], y up) through the dead zone, rescaled so the
// edge of the dead zone is 0 and full deflection stays 1.
Vec2 ApplyStickDeadZone(Vec2 raw, float deadZone = STICK_DEAD_ZONE);

// Real seconds a window may be without the focus before the game is paused: a window manager holds
// the focus for the length of a drag or a resize by the frame, and that is no leaving the game.
inline constexpr double FOCUS_LOSS_GRACE = 0.5;

class EventPump : public System {
  public:
    // `controllers` may be null (no rumble, no controller hot-plugging).
    EventPump(Runtime& runtime, Input& input, Platform& platform, SdlPlatform* controllers);
    int order() const override { return -1500; }  // before Input's BeginFrame
    void BeginFrame() override;

    // One event, as BeginFrame hands them over; public so tests can push made-up events.
    void Handle(const SDL_Event& e);
    // Pauses once the focus has been away FOCUS_LOSS_GRACE real seconds with the window neither
    // resized nor moved; BeginFrame calls it after the events, tests after advancing the clock.
    void SettleFocus();

    bool paused() const { return paused_; }
    // Output size in pixels (renderer pixels on high-DPI screens), once a window has reported one.
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }
    // Called when the window's output size changes (pixels).
    std::function<void(int w, int h)> onResize;
    // Window points → output pixels; 1 unless a high-DPI window says otherwise. Set by tests, and
    // measured from the window whenever it is resized.
    Vec2 pointerScale{1, 1};

  private:
    void SetPaused(bool paused);
    void MeasureWindow(uint32_t windowId);
    Vec2 ToScreen(float x, float y) const { return {x * pointerScale.x, y * pointerScale.y}; }

    Runtime& runtime_;
    Input& input_;
    Platform& platform_;
    SdlPlatform* controllers_;
    bool paused_ = false;
    double focusLostAt_ = -1;  // real seconds when the focus went, -1 while it is here (or paused)
    bool measured_ = false;
    int width_ = 0, height_ = 0;
    int64_t primaryFinger_ = -1;  // the one finger that drives the pointer; others are ignored
    Vec2 rawStick_;
};

}  // namespace engine
