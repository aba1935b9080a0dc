// What loading the shipped content costs, in process: GameData from creation to IsReady on the build's
// data folder, with the stages it times itself (key derivation, reading, deciphering, parsing and
// filing, finding the assets) as counters in milliseconds. The key material is derived afresh each
// round, as it is once per launch. bench/startup_gamedata.sh gives the whole-process figure.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runtime.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"

namespace {

void BM_GameDataToReady(benchmark::State& state) {
    const std::string data = ALLEYPAW_DATA_DIR;
    game::LoadTimings sum;
    int frames = 0;
    for (auto _ : state) {
        game::SecureStore::Reset();
        if (!game::SecureStore::Configure(data + "/cipher.json").empty()) {
            state.SkipWithError("cipher settings missing in the data folder");
            return;
        }
        engine::Runtime runtime;
        game::GameDataDef def;
        def.dataFolder = data;
        runtime.CreateObject("GameData")->AddComponent<game::GameData>(def);
        const game::GameData* loaded = game::GameData::instance;
        while (!loaded->IsReady() && !loaded->IsFailed()) {
            runtime.Frame(1.0 / 60);
            ++frames;
        }
        if (!loaded->IsReady()) {
            state.SkipWithError(loaded->loadError().c_str());
            return;
        }
        const game::LoadTimings& t = loaded->timings();
        sum.keyDerivation += t.keyDerivation;
        sum.reading += t.reading;
        sum.deciphering += t.deciphering;
        sum.parsing += t.parsing;
        sum.assets += t.assets;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["keys_ms"] = sum.keyDerivation * 1000 / n;
    state.counters["read_ms"] = sum.reading * 1000 / n;
    state.counters["decipher_ms"] = sum.deciphering * 1000 / n;
    state.counters["parse_ms"] = sum.parsing * 1000 / n;
    state.counters["assets_ms"] = sum.assets * 1000 / n;
    state.counters["frames"] = frames / n;
    game::SecureStore::Reset();
}
BENCHMARK(BM_GameDataToReady)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
