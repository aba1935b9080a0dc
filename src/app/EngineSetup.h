#pragma once
// The one place where the engine's systems are put together for a run of the game, so the window
// build, the headless build and the test fixtures all get the same set: platform and events, input,
// the interface, physics, audio, rendering, the automation hooks, the preference store and the
// cloud copy's store.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/store/PreferenceStore.h"

namespace engine {
class AudioSystem;
class Automation;
class EventPump;
class Input;
class PhysicsWorld;
class Platform;
class RenderSystem;
class SavedGames;
class Runtime;
namespace ui {
class UiSystem;
}
}  // namespace engine

namespace app {

// File name of the preference store inside the user's preference folder.
inline constexpr const char* PREFERENCE_STORE_FILE = "preferences.sqlite";

struct EngineSetupDef {
    bool window = false;  // SDL platform, event pump and the sound device; else the null
                          // platform, no events and silent audio
    std::unique_ptr<engine::RenderBackend> backend;  // null: a headless backend of `size`
    engine::IntSize size{1920, 1080};
    std::string dataPath;  // "" = no data folder (tests): no sound clips are loaded
    std::string preferencePath;
    // "" = PREFERENCE_STORE_FILE in preferencePath (in memory when that is "" too);
    // ":memory:" = a store that is never written; anything else is the store file itself.
    std::string storePath;
};

// What SetUpEngine made. Systems are owned by the Runtime; `pump` is null in headless runs.
struct EngineParts {
    engine::Input* input = nullptr;
    engine::Platform* platform = nullptr;
    engine::RenderSystem* render = nullptr;
    engine::Automation* automation = nullptr;
    engine::EventPump* pump = nullptr;
    engine::PhysicsWorld* physics = nullptr;
    engine::AudioSystem* audio = nullptr;  // clips of <data>/sound loaded, by file name
    engine::ui::UiSystem* ui = nullptr;    // answers Input's and Automation's widget questions
    // The cloud copy's store (CloudStore.h): the preference folder's choice; one that reaches nowhere
    // when there is no preference folder.
    engine::SavedGames* cloud = nullptr;
    // The opened preference store; the caller takes it (the game's store keeps it for the run).
    // Null when it could not be opened, and then `errors` says why.
    std::unique_ptr<engine::PreferenceStore> store;
    // Where a damaged store file was put before a fresh one opened in its place; "" when none was.
    std::string storeMovedAside;
    // Faults found while setting up, each naming its file (a sound that cannot be read, a store
    // that cannot be opened). Start-up should stop on any of them.
    std::vector<std::string> errors;
};

EngineParts SetUpEngine(engine::Runtime& runtime, EngineSetupDef def);

// The store file SetUpEngine opens for these settings (":memory:" for a store never written).
std::string ResolveStorePath(const std::string& storePath, const std::string& preferencePath);

}  // namespace app
