/*
 * Empties SDL's event queue once a frame and routes each event to Input, the platform, the
 * runtime's pause or the window measurement. Mouse positions are scaled from window points to
 * output pixels, while finger positions are multiplied by the measured size, so both reach Input
 * in the same units. Losing focus only starts a timer; SettleFocus turns it into a pause after the
 * queue is drained. Every pause change goes through SetPaused, which filters out repeats.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"

namespace engine {

namespace {

// Scancodes stand for key positions rather than letters, so W, A, S and D keep their places on
// other keyboard layouts. On false, `out` is left unset and must not be read.
bool KeyFor(SDL_Scancode sc, Key& out) {
    switch (sc) {
        case SDL_SCANCODE_LEFT:
            out = Key::Left;
            return true;
        case SDL_SCANCODE_RIGHT:
            out = Key::Right;
            return true;
        case SDL_SCANCODE_UP:
            out = Key::Up;
            return true;
        case SDL_SCANCODE_DOWN:
            out = Key::Down;
            return true;
        case SDL_SCANCODE_W:
            out = Key::W;
            return true;
        case SDL_SCANCODE_A:
            out = Key::A;
            return true;
        case SDL_SCANCODE_S:
            out = Key::S;
            return true;
        case SDL_SCANCODE_D:
            out = Key::D;
            return true;
        case SDL_SCANCODE_E:
            out = Key::E;
            return true;
        case SDL_SCANCODE_SPACE:
            out = Key::Space;
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            out = Key::Enter;
            return true;
        case SDL_SCANCODE_ESCAPE:
            out = Key::Escape;
            return true;
        case SDL_SCANCODE_TAB:
            out = Key::Tab;
            return true;
        default:
            return false;
    }
}

// Covers the d-pad and the Back button, which acts as Tab. Other buttons return false and leave
// `out` unset.
bool DpadKey(Uint8 button, Key& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = Key::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = Key::Right;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = Key::Up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = Key::Down;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = Key::Tab;
            return true;
        default:
            return false;
    }
}

// The signed 16-bit range is lopsided, so each side has its own divisor: -32768 gives exactly -1
// and 32767 exactly 1.
float AxisValue(Sint16 v) {
    return v < 0 ? float(v) / 32768.0f : float(v) / 32767.0f;
}

}  // namespace

// Works on the length, so the direction is kept. With a dead zone of 0.2, (0.6, 0) has length 0.6,
// scales to 0.4 / 0.8 = 0.5 and returns (0.5, 0). A corner such as (1, 1) is longer than 1 and is
// cut back to length 1. `deadZone` must be below 1, or the divisor is no longer positive.
Vec2 ApplyStickDeadZone(Vec2 raw, float deadZone) {
    float len = raw.Length();
    // Also catches a centred stick when the dead zone is 0, which would otherwise divide by a zero
    // length below.
    if (len <= deadZone) return {};
    float scaled = std::min(1.0f, (len - deadZone) / (1.0f - deadZone));
    return raw * (scaled / len);
}

EventPump::EventPump(Runtime& runtime, Input& input, Platform& platform, SdlPlatform* controllers)
    : runtime_(runtime), input_(input), platform_(platform), controllers_(controllers) {}

void EventPump::BeginFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // Runs after the queue is empty, so a focus gain or window move waiting in the same frame can
    // cancel or restart the timer first.
    SettleFocus();
}

void EventPump::SettleFocus() {
    if (focusLostAt_ < 0) return;
    // With the focus lost at 10.0 s, a frame at 10.4 s still waits and one at 10.5 s pauses.
    if (runtime_.time().realtime - focusLostAt_ < FOCUS_LOSS_GRACE) return;
    // Back to -1, so the timer fires once per loss.
    focusLostAt_ = -1;
    SetPaused(true);
}

void EventPump::SetPaused(bool paused) {
    // Minimising also drops focus, and coming back raises both: tell the game once per change.
    if (paused == paused_) return;
    paused_ = paused;
    runtime_.ApplicationPause(paused);
}

void EventPump::MeasureWindow(uint32_t windowId) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) return;
    int pw = 0, ph = 0, lw = 0, lh = 0;
    SDL_GetWindowSize(w, &lw, &lh);
    // Without a renderer, or when its size cannot be read, the window size stands in for the
    // output size and the scale becomes 1.
    if (SDL_Renderer* r = SDL_GetRenderer(w); !r || SDL_GetRendererOutputSize(r, &pw, &ph) != 0) {
        pw = lw;
        ph = lh;
    }
    // A window of 800x600 points with 1600x1200 pixels of output gives a scale of 2, so a click at
    // (100, 50) lands at (200, 100). A zero window size would divide by zero, so the old scale
    // stays.
    if (lw > 0 && lh > 0) pointerScale = {float(pw) / float(lw), float(ph) / float(lh)};
    measured_ = true;
    // Being shown after a size change measures again; onResize is called only if the pixels
    // differ. The new size is stored first, so the callback can read it from windowWidth and
    // windowHeight.
    if (pw != width_ || ph != height_) {
        width_ = pw;
        height_ = ph;
        if (onResize) onResize(pw, ph);
    }
}

void EventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            platform_.Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Minimising pauses at once, so a running grace period is dropped.
                    focusLostAt_ = -1;
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Window managers take the focus while the window is dragged by its frame: only a
                    // loss that outlasts the grace, with the window standing still, pauses the game.
                    if (!paused_) focusLostAt_ = runtime_.time().realtime;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // Coming back within the grace period clears the timer before it fires;
                    // SetPaused(false) then finds nothing to change, and the game never hears of
                    // the loss.
                    focusLostAt_ = -1;
                    SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (focusLostAt_ >= 0) focusLostAt_ = runtime_.time().realtime;  // still resizing
                    MeasureWindow(e.window.windowID);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    if (focusLostAt_ >= 0) focusLostAt_ = runtime_.time().realtime;  // still dragging
                    break;
                default:
                    break;
            }
            break;

        // The system turns each touch into a mouse event as well; those carry SDL_TOUCH_MOUSEID and
        // are dropped so a finger counts once (the finger events below speak for it).
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // A click can come before any size event, so the scale is measured here first.
            if (!measured_) MeasureWindow(e.button.windowID);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input_.FeedPointerDown(ToScreen(float(e.button.x), float(e.button.y)));
            else
                input_.FeedPointerUp(ToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input_.FeedPointerMove(ToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped ("natural") scrolling SDL reports the opposite sign; negating it gives
            // one direction for both settings.
            input_.FeedWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                         : e.wheel.preciseY);
            break;

        // Fingers report 0..1 of the window; the first finger down is the pointer until it lifts.
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (!measured_) MeasureWindow(e.tfinger.windowID);
            // width_ and height_ are already output pixels, so ToScreen is not applied: x = 0.5 on
            // a 1280 pixel wide output is 640.
            Vec2 p{e.tfinger.x * float(width_), e.tfinger.y * float(height_)};
            int64_t id = int64_t(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A second finger is not recorded, so its later motion and lift fail the id test
                // below.
                if (primaryFinger_ != -1) break;
                primaryFinger_ = id;
                input_.FeedPointerDown(p);
            } else if (id == primaryFinger_) {
                if (e.type == SDL_FINGERUP) {
                    // Frees the pointer for the next finger that goes down; one already resting on
                    // the screen does not take over.
                    primaryFinger_ = -1;
                    input_.FeedPointerUp(p);
                } else {
                    input_.FeedPointerMove(p);
                }
            }
            break;
        }

        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key counts as one press, and holding F11 switches the window once rather than
            // on every repeat.
            if (e.key.repeat) break;
            bool down = e.type == SDL_KEYDOWN;
            const SDL_Scancode sc = e.key.keysym.scancode;
            const bool altEnter = (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) &&
                                  (e.key.keysym.mod & KMOD_ALT) != 0;
            // Tested before KeyFor, which would report Return and keypad Enter as Key::Enter.
            if (sc == SDL_SCANCODE_F11 || altEnter) {
                // The desktop's own switch between full screen and a window; Alt+Enter is no confirm.
                if (down) platform_.SetFullScreen(!platform_.fullScreen());
                break;
            }
            if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                if (!down) input_.FeedBack();
                break;
            }
            Key k;
            if (!KeyFor(e.key.keysym.scancode, k)) break;
            input_.FeedKey(k, down);
            if (k == Key::Escape && !down) input_.FeedBack();  // the back key acts on release
            break;
        }

        case SDL_CONTROLLERDEVICEADDED:
            if (controllers_) controllers_->OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controllers_) controllers_->CloseController(e.cdevice.which);
            // Centres the stick, so one held over while its controller is unplugged does not keep
            // steering.
            rawStick_ = {};
            input_.FeedStick({});
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Each event carries a single axis. rawStick_ remembers the other one, because the
            // dead zone needs both to find the length.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                rawStick_.x = AxisValue(e.caxis.value);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                rawStick_.y = -AxisValue(e.caxis.value);  // SDL's y points down
            else
                break;
            input_.FeedStick(ApplyStickDeadZone(rawStick_));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // A acts on the press, B on the release like the other back inputs.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A && down) input_.FeedInteractButton();
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B && !down) input_.FeedBack();
            // The d-pad is the arrow keys: it walks the cat and moves a window's focus alike.
            Key k;
            if (DpadKey(e.cbutton.button, k)) input_.FeedKey(k, down);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
