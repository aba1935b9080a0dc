#pragma once
// A list of listeners called in the order they were added (a button's onClick, a slider's
// onValueChanged). Listeners added while it fires run from the next Invoke.
#include <functional>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) {
        auto copy = listeners_;  // a listener may clear or add listeners (windows re-hook on open)
        for (auto& fn : copy) fn(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine::ui
