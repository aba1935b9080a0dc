/*
 * Looks up a root by exact name; the scene keeps ownership of it.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

}  // namespace engine
