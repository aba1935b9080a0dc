// The automation driver's command lines, one per input line, on a bare engine. Frames are counted, not
// run, so the longest stretch a command may ask for stays cheap, and screenshots write no file.
#include <memory>

#include "FuzzTarget.h"
#include "app/Driver.h"
#include "app/EngineSetup.h"
#include "engine/core/Runtime.h"

namespace {

struct Rig {
    engine::Runtime runtime;
    app::EngineParts parts = app::SetUpEngine(runtime, {});
    std::unique_ptr<app::Driver> driver;
    Rig() {
        app::DriverDef def;
        def.stepFrame = [] {};
        def.screenshot = [](const std::string& path, std::string* error) {
            *error = path + ": not written while fuzzing";
            return false;
        };
        def.storePath = "fuzz-store.sqlite";
        driver = std::make_unique<app::Driver>(runtime, std::move(def));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig* rig = new Rig;  // kept for the whole run: engine set-up is far dearer than a line
    std::string_view text = fuzz::Text(data, size);
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        nlohmann::json answer = rig->driver->Execute(line);
        // Run() writes every answer out: the dump must hold for whatever a line made of it.
        (void)answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}
