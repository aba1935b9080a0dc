#pragma once
// The root objects of one loaded scene (or of the persistent root that survives scene changes).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(int number) : number_(number) {}
    int number() const { return number_; }  // -1 for the persistent root
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // First root object with that name, inactive ones included.
    GameObject* FindRoot(std::string_view name) const;

  private:
    friend class Runtime;
    friend class GameObject;
    int number_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class Runtime;
// Builds a scene's objects when it is loaded.
using SceneBuilder = std::function<void(Runtime&)>;

}  // namespace engine
