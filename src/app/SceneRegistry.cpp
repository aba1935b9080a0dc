/*
 * Keeps scene builders in a map by name. Registering a scene builds nothing: a caller gets the
 * builder from Find and runs it on a runtime.
 */
#include "app/SceneRegistry.h"

#include "app/UiGalleryScene.h"
#include "game/demo/DemoScene.h"

namespace app {

SceneRegistry SceneRegistry::BuiltIn(game::StartupDef startup) {
    SceneRegistry r;
    // The lambda holds its own copy of the startup data, so it can run after BuiltIn has returned.
    r.Add("entry", [startup = std::move(startup)](engine::Runtime& rt, std::string*) {
        return game::BuildEntryScene(rt, startup);
    });
    r.Add("demo", [](engine::Runtime& rt, std::string* error) { return game::BuildDemoScene(rt, error); });
    r.Add("ui-gallery", [](engine::Runtime& rt, std::string*) {
        BuildUiGalleryScene(rt);
        return true;
    });
    return r;
}

const NamedSceneBuilder* SceneRegistry::Find(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, _] : scenes_) out.push_back(name);
    return out;
}

}  // namespace app
