#pragma once
// How a window treats the back key while it is shown. Every window picks one when it is made, and the
// window base applies it when the window is shown and hidden, so no window binds the key by hand.
namespace game {

enum class BackKeyRule {
    // Short notices (toast, save warning, fade): the key keeps doing what the window below set.
    Leave,
    // Message windows, settings, credits, pause and the like: shown, the window's close handler becomes
    // the current action; hidden by any path, the action from before it is current again.
    Dismiss,
    // Title, in-game display, sleep screen and the other full screens: shown, the screen's handler
    // becomes current; hidden, nothing is restored (the next screen sets its own on top).
    Screen,
    // The window binds the key itself in OnShown and its buttons (the steal confirmation).
    Custom,
};

}  // namespace game
