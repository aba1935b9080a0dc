#pragma once
// The full-screen containers of the shell, bottom to top. A window goes into the container of its
// kind; later containers draw over earlier ones. Above them come the margin bars, then the fade, the
// loading indicator and the touch effect, which are not moved in from the unsafe bands.
namespace game {

enum class ShellLayer {
    Play,         // in-game display, joystick, hidden-story display, item use window
    Dialogue,     // title, dialogue and cut-scene windows, sleep screen, endings
    Directories,  // character directory, achievements, settings, credits, cloud save, upgrades
    Messages,     // prompts, alerts, pause, quit, save warning
    Toasts,       // short notices
    Count,
};

}  // namespace game
