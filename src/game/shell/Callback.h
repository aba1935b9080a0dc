#pragma once
// The parameterless report handed to windows and managers ("run this when the player has chosen").
// A caller that needs no report passes DoNothing() rather than an empty function, so a window can run
// whatever it holds without checking.
#include <functional>

namespace game {

using Callback = std::function<void()>;

inline Callback DoNothing() {
    return [] {};
}

// Runs `fn` if it holds a target. Runs a copy, so a handler may replace the very callback it came from.
inline void RunCallback(const Callback& fn) {
    if (fn) {
        Callback copy = fn;
        copy();
    }
}

}  // namespace game
