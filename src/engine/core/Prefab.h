#pragma once
// Template objects: a function that builds an object tree under `parent` (nullptr: a scene root) and
// returns its root. Clone one with Runtime::Instantiate so Awake runs once the whole tree is built.
#include <functional>

namespace engine {
class GameObject;
using Prefab = std::function<GameObject*(GameObject* parent)>;
}  // namespace engine
