/*
 * Keeps a component's enabled, watching and live states in step with its object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

int detail::NextComponentTypeIndex() {
    static std::atomic<int> last{0};
    return ++last;
}

Runtime& Component::runtime() const {
    return gameObject_->runtime();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake only the flag is stored; nothing is reported yet.
    if (awoken_ && !destroyed_) SetLive(on && gameObject_->activeInHierarchy());
}

void Component::WatchTransform(bool on) {
    if (watchesTransform_ == on) return;
    watchesTransform_ = on;
    if (gameObject_) gameObject_->AddWatchers(on ? 1 : -1, true);
}

void Component::SetLive(bool live) {
    if (live_ == live) return;
    // Stored before the callback, so a SetEnabled made inside OnEnable compares with the new
    // state.
    live_ = live;
    if (live)
        OnEnable();
    else
        OnDisable();
}

}  // namespace engine
