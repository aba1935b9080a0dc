/*
 * Creates a manager at most once: an empty `create` or an existing instance gives "", the same
 * answer as a successful build.
 */
#include "game/loader/ManagerTemplate.h"

#include "engine/core/Runtime.h"

namespace game {

std::string ManagerTemplate::CreateIfAbsent(engine::Runtime& runtime) const {
    if (!create) return {};
    if (exists && exists()) return {};
    return create(runtime);
}

ManagerTemplate::Create InstantiateAsRoot(engine::Prefab prefab) {
    // The closure owns the prefab, so the template can be used later.
    return [prefab = std::move(prefab)](engine::Runtime& runtime) -> std::string {
        if (!runtime.Instantiate(prefab, nullptr)) return "a manager's template built nothing";
        return {};
    };
}

}  // namespace game
