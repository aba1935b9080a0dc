#pragma once
// The one place where the engine's systems are put together for a run of the game. A subsystem that
// becomes part of every run (physics, audio, the interface canvas, the store) is added in
// SetUpEngine, at the marked place, so the window build, the headless build and the test fixtures
// all get it at once.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {
class Automation;
class EventPump;
class Input;
class Platform;
class RenderSystem;
class Runtime;
}  // namespace engine

namespace app {

struct EngineSetupDef {
    bool window = false;             // SDL platform and event pump; else the null platform, no events
    std::unique_ptr<engine::RenderBackend> backend;  // null: a headless backend of `size`
    engine::IntSize size{1920, 1080};
    std::string dataPath;
    std::string preferencePath;
    std::string storePath;           // "" = file in preferencePath; ":memory:" = never written
};

// What SetUpEngine made; all owned by the Runtime. `pump` is null in headless runs.
struct EngineParts {
    engine::Input* input = nullptr;
    engine::Platform* platform = nullptr;
    engine::RenderSystem* render = nullptr;
    engine::Automation* automation = nullptr;
    engine::EventPump* pump = nullptr;
};

EngineParts SetUpEngine(engine::Runtime& runtime, EngineSetupDef def);

}  // namespace app
