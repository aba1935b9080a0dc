#pragma once
// Wraps a callback so that it runs at most once however many copies are called: a window that both
// reports a button and its own closing must not restart play twice.
#include <functional>
#include <memory>

namespace game {

inline std::function<void()> OnceCallback(std::function<void()> fn) {
    auto shared = std::make_shared<std::function<void()>>(std::move(fn));
    return [shared] {
        if (!*shared) return;
        std::function<void()> run = std::move(*shared);
        *shared = nullptr;
        run();
    };
}

}  // namespace game
