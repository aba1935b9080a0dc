#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Runtime& Component::runtime() const { return gameObject_->runtime(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (awoken_ && !destroyed_) SetLive(on && gameObject_->activeInHierarchy());
}

void Component::SetLive(bool live) {
    if (live_ == live) return;
    live_ = live;
    if (live) OnEnable();
    else OnDisable();
}

}  // namespace engine
