// The game as it runs: the shipped data folder, the real start-up into the town, every supplier, every
// special item shown and every dropped-item slot filled. Headless: how many simulated seconds one real
// second buys over a whole day (18,000 frames and the night slide). Offscreen at 1920 x 1080: the time
// of one whole frame (update and software drawing) at noon, at night, in rain and at noon with the view
// panning; median and 90th percentile over the measured frames. With ALLEYPAW_FRAME_SHOTS=<folder> the
// last measured frame of each is written there (noon.png, night.png, rain.png, pan.png); with
// ALLEYPAW_FRAMES_THROUGH_SDL=1 every picture is drawn through SDL's software renderer instead of in
// memory, to compare the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/loader/GameLoader.h"
#include "game/loader/StartupScenes.h"
#include "game/world/GameCamera.h"
#include "game/world/Item.h"
#include "game/world/ItemSupplier.h"
#include "game/world/SpecialItem.h"
#include "game/world/WorldManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class TownGame {
  public:
    explicit TownGame(std::unique_ptr<engine::RenderBackend> backend) : runtime_(engine::RuntimeDef{3}) {
        app::EngineSetupDef setup;
        setup.backend = std::move(backend);
        setup.dataPath = ALLEYPAW_DATA_DIR;
        setup.storePath = ":memory:";
        app::EngineParts parts = app::SetUpEngine(runtime_, std::move(setup));
        for (const std::string& e : parts.errors) error_ += e + "; ";
        game::SecureStore::Attach(std::move(parts.store));
        game::StartupDef startup;
        startup.dataFolder = ALLEYPAW_DATA_DIR;
        startup.onFailure = [this](const std::string& m) { error_ += m; };
        runtime_.RegisterScene(game::ENTRY_SCENE,
                               [startup](engine::Runtime& rt) { game::BuildEntryScene(rt, startup); });
        runtime_.LoadSceneNow(game::ENTRY_SCENE);
        for (int i = 0; i < 600 && error_.empty() && !Running(); ++i) runtime_.Frame(kFrame);
        if (error_.empty() && !Running()) error_ = "the first day did not start";
    }
    ~TownGame() { game::SecureStore::Close(); }

    const std::string& error() const { return error_; }
    game::WorldManager& world() { return *game::WorldManager::instance; }
    void Frame() { runtime_.Frame(kFrame); }
    bool SavePng(const std::string& path, std::string* error) {
        auto* render = runtime_.GetSystem<engine::RenderSystem>();
        return render && render->backend().SavePng(path, error);
    }
    int GroundChunksComposed() {
        auto* render = runtime_.GetSystem<engine::RenderSystem>();
        return render ? render->groundCache().chunksComposed() : 0;
    }

    // Every special item in the town and every dropped-item slot in use, around the suppliers.
    void FillTown() {
        game::WorldManager& w = world();
        for (const auto& [id, special] : w.specialItemPool) w.AppearSpecialItem(id);
        const std::string food = game::GameData::instance->ItemDic().begin()->first;
        size_t i = 0;
        for (const auto& [id, supplier] : w.itemSupplierPool) {
            if (i >= w.itemPool.size()) break;
            const engine::Vec3 p = supplier->gameObject()->position();
            w.AppearItem(food, {p.x + 0.6f, p.y - 0.3f});
            ++i;
        }
    }
    size_t ShownObjects() {
        size_t n = size_t(world().itemSupplierPool.Count());
        for (const auto& [id, special] : world().specialItemPool) n += special->gameObject()->activeSelf();
        for (game::Item* item : world().itemPool) n += item->gameObject()->activeSelf();
        return n;
    }

  private:
    bool Running() {
        return game::GameLoader::instance && game::GameLoader::instance->IsDone() &&
               game::WorldManager::instance && game::WorldManager::instance->day == 1;
    }
    engine::Runtime runtime_;
    std::string error_;
};

// One iteration is one whole day: morning, the night slide, the night and the forced sleep at its end.
void BM_WholeDayHeadless(benchmark::State& state) {
    TownGame game(engine::CreateHeadlessBackend({1920, 1080}));
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::WorldManager& w = game.world();
        w.day = 0;  // every iteration replays day 1 rather than running the run out
        w.GameStart();
        game.FillTown();
        state.ResumeTiming();
        int frames = 0;
        while (w.day == 1 && (w.isDecTime || w.time < w.totalTime) && frames < 30000) {
            game.Frame();
            ++frames;
        }
        simulated += frames * kFrame;
        // The sleep fade runs on real time; let it reach the sleep screen before the next morning.
        state.PauseTiming();
        for (int i = 0; i < 180; ++i) game.Frame();
        state.ResumeTiming();
    }
    state.counters["frames_per_day"] = simulated / kFrame / double(state.iterations());
    state.counters["objects"] = double(game.ShownObjects());
    state.counters["sim_s_per_real_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeDayHeadless)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Pan: noon with the view gliding along a road at a walking cat's pace (3 units a second), so that new
// ground keeps coming into view.
enum class Moment { Noon, Night, Rain, Pan };

void FrameAt(benchmark::State& state, Moment moment) {
    const char* throughSdl = std::getenv("ALLEYPAW_FRAMES_THROUGH_SDL");
    TownGame game(std::make_unique<engine::OffscreenBackend>(engine::IntSize{1920, 1080},
                                                             !(throughSdl && *throughSdl == '1')));
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    game::WorldManager& w = game.world();
    game.FillTown();
    for (int i = 0; i < 150; ++i) game.Frame();  // the cat awake, every picture drawn once
    if (moment == Moment::Night) {
        w.time = w.halfOfDay - 0.01f;
        for (int i = 0; i < 240 && !(game::GameCamera::instance->IsNight() && w.isDecTime); ++i) game.Frame();
        if (!game::GameCamera::instance->IsNight()) state.SkipWithError("night did not fall");
    } else {
        w.time = w.halfOfDay * 0.5f;  // noon
    }
    if (moment == Moment::Rain) game::GameCamera::instance->SetActiveRain(true);
    for (int i = 0; i < 30; ++i) game.Frame();

    std::vector<double> ms;
    const int chunks = game.GroundChunksComposed();
    engine::GameObject* view = game::GameCamera::instance->gameObject();
    for (auto _ : state) {
        if (moment == Moment::Pan) {
            const engine::Vec3 p = view->position();
            view->SetPosition({p.x + 0.05f, p.y - 0.025f, p.z});
        }
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1000);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["objects"] = double(game.ShownObjects());
    // Ground chunks composed while measuring: none while the camera stays where it is.
    state.counters["ground_chunks"] = double(game.GroundChunksComposed() - chunks);
    if (const char* folder = std::getenv("ALLEYPAW_FRAME_SHOTS")) {
        const char* names[] = {"noon", "night", "rain", "pan"};
        std::string error;
        if (!game.SavePng(std::string(folder) + "/" + names[int(moment)] + ".png", &error))
            state.SkipWithError(error.c_str());
    }
}

void BM_FrameOffscreen1080Noon(benchmark::State& state) {
    FrameAt(state, Moment::Noon);
}
void BM_FrameOffscreen1080Night(benchmark::State& state) {
    FrameAt(state, Moment::Night);
}
void BM_FrameOffscreen1080Rain(benchmark::State& state) {
    FrameAt(state, Moment::Rain);
}
void BM_FrameOffscreen1080Pan(benchmark::State& state) {
    FrameAt(state, Moment::Pan);
}
BENCHMARK(BM_FrameOffscreen1080Noon)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();
BENCHMARK(BM_FrameOffscreen1080Night)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();
BENCHMARK(BM_FrameOffscreen1080Rain)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();
BENCHMARK(BM_FrameOffscreen1080Pan)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
