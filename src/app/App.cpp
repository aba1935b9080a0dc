#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/AppOptions.h"
#include "app/DataFolder.h"
#include "app/Driver.h"
#include "app/EngineSetup.h"
#include "app/FrameLoop.h"
#include "app/FrameTimes.h"
#include "app/SceneRegistry.h"
#include "app/Screenshot.h"
#include "engine/cloud/SavedGames.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Backends.h"
#include "game/cloud/GPGSManager.h"
#include "game/data/SecureStore.h"
#include "game/data/Util.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/GameLoader.h"
#include "game/loader/StartupErrorScreen.h"

namespace app {

namespace {

int Fail(int code, const std::string& message) {
    std::cerr << "alleypaw: " << message << "\n";
    return code;
}

uint64_t ClockSeed() {
    return uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// Headless runs with nothing to say when to stop run until start-up has finished or failed, so a broken
// data folder ends in a failure status rather than a silent frame. Headless frames take no real time,
// so the bound is real seconds: longer than a URL read may take before it gives up by itself.
constexpr double MAX_STARTUP_SECONDS = 60.0;

// True from the entry scene's first frame until the game scene's loader has run (or start-up failed).
bool StartupPending() {
    const game::EntryLoader* loader = game::EntryLoader::instance;
    if (!loader) return false;
    using Stage = game::EntryLoader::Stage;
    if (loader->stage() == Stage::Failed) return false;
    if (loader->stage() != Stage::Done) return true;
    const game::GameLoader* game = game::GameLoader::instance;
    return !game || !game->IsDone();
}

// Writes what must outlive the run (the played time, the store's open transaction, the frame times,
// the driver's answers), then ends the process without destroying the runtime.
[[noreturn]] void ExitWithoutTeardown(engine::Runtime& runtime, int code) {
    if (game::GPGSManager::instance) game::GPGSManager::instance->StorePlayedTime();
    game::SecureStore::Close();
    runtime.RemoveSystem<FrameTimes>();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

}  // namespace

int RunAlleypaw(int argc, char** argv) {
    AppOptions opt;
    if (auto code = ParseCommandLine(argc, argv, opt)) return *code;

    std::string error;
    const std::string exeFolder = engine::ExecutableFolder();
    auto data = ResolveDataFolder(opt.dataDir, DefaultDataFolders(exeFolder), &error);
    if (!data) return Fail(2, error);

    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (opt.script == "-") {
        script = &std::cin;
    } else if (!opt.script.empty()) {
        if (!CheckReadableFile(opt.script, &error)) return Fail(2, error);
        scriptFile.open(opt.script);
        script = &scriptFile;
    }

    // Checked before anything starts, so a path that cannot be written stops the run at once.
    if (!opt.frameTimes.empty() && !std::ofstream(opt.frameTimes))
        return Fail(2, "--frame-times: " + opt.frameTimes + ": cannot be written");

    // Start-up faults (a text or content file that cannot be read, parsed or filed) are said on stderr
    // and end the run with status 2. Headless nobody reads the error panel, so the run ends at once; a
    // window keeps the panel up until it is closed.
    std::string startupFailure;
    engine::Platform* platform = nullptr;
    game::StartupDef startup;
    startup.dataFolder = *data;
    startup.cipherConfigPath = opt.cipherConfig;
    startup.onFailure = [&](const std::string& message) {
        startupFailure = message.empty() ? "start-up stopped" : message;
        std::cerr << "alleypaw: " << startupFailure << "\n";
        if (opt.headless && platform) platform->Quit();
    };
    // Configured before the engine starts, so the keys are derived on their own thread while the
    // window, the sounds and the store open; settings that do not read are left for the entry scene
    // to name on its error panel.
    if (opt.scene == "entry" && !game::SecureStore::IsConfigured())
        (void)game::SecureStore::Configure(
            opt.cipherConfig.empty() ? game::Util::JoinDataPath(*data, "cipher.json") : opt.cipherConfig);
    // Every return from here on (a refused store, a bad argument, a normal quit) ends the process, whose
    // exit tears the crypto library down: the derivation must be over by then.
    struct KeysAwaited {
        ~KeysAwaited() { game::SecureStore::AwaitKeys(); }
    } keysAwaited;
    SceneRegistry scenes = SceneRegistry::BuiltIn(startup);
    const NamedSceneBuilder* builder = scenes.Find(opt.scene);
    if (!builder) return Fail(2, "unknown scene \"" + opt.scene + "\" (known: " + Join(scenes.Names()) + ")");

    const engine::IntSize size = opt.OutputSize();
    EngineSetupDef setup;
    setup.size = size;
    setup.dataPath = *data;
    setup.preferencePath = engine::UserPreferenceFolder();
    setup.storePath = opt.store;
    if (!opt.headless) {
        engine::WindowDef wd;
        wd.size = size;
        std::string why;
        if (!engine::SdlPlatform::DisplayAvailable(&why) || !engine::SdlPlatform::InitServices(&why) ||
            !(setup.backend = engine::CreateWindowBackend(wd, &why))) {
            std::string headless = (exeFolder.empty() ? std::string("alleypaw") : exeFolder + "alleypaw") +
                                   " --headless --frames 120 --screenshot out.png";
            std::cerr << "alleypaw: cannot open a window here (" << why << ").\n"
                      << "Without a display, run headless instead:\n  " << headless << "\n";
            return 1;
        }
        setup.window = true;
    } else if (opt.offscreen) {
        setup.backend = engine::CreateOffscreenBackend(size);
    }

    int code = 0;
    {
        engine::RuntimeDef rd;
        rd.seed = opt.seed ? *opt.seed : ClockSeed();
        engine::Runtime runtime(rd);
        EngineParts parts = SetUpEngine(runtime, std::move(setup));
        // The game's store keeps the engine's for the whole run, and closes it (committing) at the end.
        game::SecureStore::Attach(std::move(parts.store));
        if (!parts.storeMovedAside.empty())
            std::cerr << "alleypaw: the saved-state file was damaged and could not be read; it is kept as "
                      << parts.storeMovedAside << " and the game starts afresh\n";
        platform = parts.platform;

        std::string sceneError;
        bool built = parts.errors.empty();
        if (built) {
            runtime.RegisterScene(0, [&](engine::Runtime& rt) { built = (*builder)(rt, &sceneError); });
            runtime.LoadSceneNow(0);
        } else {
            sceneError = Join(parts.errors);
        }
        if (!built && !opt.headless && !parts.errors.empty()) {
            // A store the game cannot use (a folder in its place, a read-only or foreign file) would
            // otherwise end a window build with no window at all: the panel says it, until closed.
            code = Fail(2, sceneError);
            game::StartupErrorScreen::Show(runtime, sceneError, game::StartupErrorScreen::STORE_HINT);
            FrameLoop loop(runtime, *parts.platform, opt.headless);
            if (opt.frames)
                for (int i = 0; i < *opt.frames && !parts.platform->quitRequested(); ++i) loop.Step();
            else
                while (!parts.platform->quitRequested()) loop.Step();
            if (!opt.screenshot.empty() && !SaveScreenshot(runtime, opt.screenshot, &error))
                Fail(2, "screenshot: " + error);
        } else if (!built) {
            code = Fail(2, sceneError);
        } else {
            FrameLoop loop(runtime, *parts.platform, opt.headless);
            loop.SetUnpacedWhile(StartupPending);
            if (!opt.frameTimes.empty()) loop.SetFrameTimes(AddFrameTimes(runtime, opt.frameTimes, nullptr));
            auto running = [&] { return !parts.platform->quitRequested(); };
            if (opt.frames) {
                for (int i = 0; i < *opt.frames && running(); ++i) loop.Step();
            }
            if (script) {
                DriverDef dd;
                dd.stepFrame = [&] { loop.Step(); };
                dd.storePath = ResolveStorePath(opt.store, engine::UserPreferenceFolder());
                Driver(runtime, std::move(dd)).Run(*script, std::cout);
            } else if (!opt.frames) {
                // Nothing says when to stop: a window plays until closed; headless shows one frame.
                if (opt.headless || opt.untilTitle) {
                    loop.Step();
                    const auto deadline =
                        std::chrono::steady_clock::now() + std::chrono::duration<double>(MAX_STARTUP_SECONDS);
                    while (StartupPending() && running() && std::chrono::steady_clock::now() < deadline)
                        loop.Step();
                    if (StartupPending() && startupFailure.empty())
                        code = Fail(2, "start-up did not finish within " +
                                           std::to_string(int(MAX_STARTUP_SECONDS)) + " seconds");
                } else
                    while (running()) loop.Step();
            }
            if (!opt.screenshot.empty() && !SaveScreenshot(runtime, opt.screenshot, &error))
                code = Fail(2, "screenshot: " + error);
            if (!startupFailure.empty()) code = 2;
            // Tearing the town down object by object costs more than the operating system's taking the
            // memory, the window and the threads back at once. A cloud request still running is left to
            // the teardown, which waits for it.
            if (!parts.cloud || !parts.cloud->busy()) ExitWithoutTeardown(runtime, code);
        }
    }
    game::SecureStore::Close();
    if (!opt.headless) engine::SdlPlatform::QuitServices();
    return code;
}

}  // namespace app
