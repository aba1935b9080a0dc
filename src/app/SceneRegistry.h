#pragma once
// Scenes the command line can start in, by name ("--scene demo").
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/loader/StartupScenes.h"

namespace engine {
class Runtime;
}

namespace app {

// Builds a scene's objects; false with `error` naming the file or thing that is wrong.
using NamedSceneBuilder = std::function<bool(engine::Runtime&, std::string* error)>;

class SceneRegistry {
  public:
    // The scenes this build has: "entry" (the game's start-up, with `startup`), "demo", "ui-gallery".
    static SceneRegistry BuiltIn(game::StartupDef startup = {});

    void Add(std::string name, NamedSceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }
    const NamedSceneBuilder* Find(const std::string& name) const;  // null when unknown
    std::vector<std::string> Names() const;                        // sorted

  private:
    std::map<std::string, NamedSceneBuilder> scenes_;
};

}  // namespace app
