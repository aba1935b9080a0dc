#pragma once
// A loader's reference to the template object of one manager: how to build it, and the check of that
// manager's `instance` made before building. Managers are singletons, so a loader builds one only when
// none exists; a second load of the game scene therefore builds nothing.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Prefab.h"

namespace engine {
class Runtime;
}

namespace game {

struct ManagerTemplate {
    // Builds the manager; "" on success, else the file (or setting) and what is wrong with it.
    using Create = std::function<std::string(engine::Runtime&)>;

    Create create;                 // empty: the manager is not part of this build
    std::function<bool()> exists;  // true while the manager's `instance` is set; empty = never

    bool available() const { return static_cast<bool>(create); }
    // Builds the manager unless it exists already or is not part of this build. "" unless building
    // failed; then the reason.
    std::string CreateIfAbsent(engine::Runtime& runtime) const;
};

// The template of manager class T, checked through T::instance, cloned from a prefab as a scene root.
template <class T>
ManagerTemplate TemplateOf(engine::Prefab prefab);

// The same for a manager built by a function of its own that can report a fault.
template <class T>
ManagerTemplate CreatedBy(ManagerTemplate::Create create) {
    return {std::move(create), [] { return T::instance != nullptr; }};
}

ManagerTemplate::Create InstantiateAsRoot(engine::Prefab prefab);

template <class T>
ManagerTemplate TemplateOf(engine::Prefab prefab) {
    return CreatedBy<T>(InstantiateAsRoot(std::move(prefab)));
}

}  // namespace game
