#include "app/EngineSetup.h"

#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Backends.h"
#include "engine/render/RenderSystem.h"

namespace app {

EngineParts SetUpEngine(engine::Runtime& runtime, EngineSetupDef def) {
    EngineParts parts;
    parts.input = &runtime.AddSystem<engine::Input>();

    if (def.window) {
        auto& sdl = runtime.AddSystemAs<engine::Platform>(std::make_unique<engine::SdlPlatform>());
        parts.platform = &sdl;
        parts.pump = &runtime.AddSystem<engine::EventPump>(runtime, *parts.input, sdl, &sdl);
    } else {
        parts.platform = &runtime.AddSystemAs<engine::Platform>(std::make_unique<engine::NullPlatform>());
    }
    parts.platform->SetPaths(def.dataPath, def.preferencePath);

    auto backend = def.backend ? std::move(def.backend) : engine::CreateHeadlessBackend(def.size);
    parts.render = &runtime.AddSystem<engine::RenderSystem>(std::move(backend));
    parts.automation = &runtime.AddSystem<engine::Automation>();

    // Later subsystems join here, in the order their frame phases need (each System has its order):
    //   physics (FixedStep), audio (silent headless), the interface canvas (a ScreenLayer that also
    //   answers Input::pointerOverWidgetHook and Automation::findWidget), and the preference store
    //   opened from def.storePath.
    return parts;
}

}  // namespace app
