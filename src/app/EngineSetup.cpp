#include "app/EngineSetup.h"

#include <filesystem>

#include "app/CloudStore.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/cloud/SavedGames.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Backends.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiSystem.h"

namespace app {

std::string ResolveStorePath(const std::string& storePath, const std::string& preferencePath) {
    if (!storePath.empty()) return storePath;
    if (preferencePath.empty()) return engine::MemoryPreferenceStore::PATH;
    std::string folder = preferencePath;
    if (folder.back() != '/') folder += '/';
    return folder + PREFERENCE_STORE_FILE;
}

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
    if (auto* window = dynamic_cast<engine::WindowBackend*>(backend.get()); window && parts.pump)
        static_cast<engine::SdlPlatform*>(parts.platform)->SetWindow(window->window());
    parts.render = &runtime.AddSystem<engine::RenderSystem>(std::move(backend));
    // Nobody sees a headless world, and building its draw list was half of every headless frame;
    // screenshots draw it on demand.
    parts.render->drawUnseenWorld = false;
    // The town's first frame (under the title) waits for the warmer's threads rather than decoding its
    // pictures on itself, showing the frame before for at most a quarter of a second.
    parts.render->maxHeldSeconds = 0.25;
    parts.automation = &runtime.AddSystem<engine::Automation>();
    parts.physics = &runtime.AddSystem<engine::PhysicsWorld>();

    parts.audio = &runtime.AddSystem<engine::AudioSystem>(
        engine::CreateAudioBackend(def.window ? engine::AudioOutput::Device : engine::AudioOutput::Silent));
    if (!def.dataPath.empty()) {
        // A data folder without sounds is a silent game, not a broken one; a sound that is there
        // but cannot be read is a broken file and is named.
        const std::string folder = (std::filesystem::path(def.dataPath) / "sound").string();
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec)) {
            engine::AudioFolderResult loaded = parts.audio->LoadClipsIn(folder);
            for (auto& e : loaded.errors) parts.errors.push_back(e);
        }
    }

    parts.cloud = &runtime.AddSystemAs<engine::SavedGames>(OpenSavedGames(def.preferencePath));

    // After Input and Automation, so it hooks itself into both at once.
    parts.ui = &engine::ui::UiSystem::Ensure(runtime);

    engine::OpenedPreferenceStore opened =
        engine::OpenPreferenceStore(ResolveStorePath(def.storePath, def.preferencePath));
    parts.storeMovedAside = opened.movedAside;
    if (opened.ok())
        parts.store = std::move(opened.store);
    else
        parts.errors.push_back(opened.error);
    return parts;
}

}  // namespace app
