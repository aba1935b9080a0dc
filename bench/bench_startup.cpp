// What loading the shipped content costs, in process: GameData from creation to IsReady on the build's
// data folder, with the stages it times itself (key derivation, reading, deciphering, parsing and
// filing, finding the assets) as counters in milliseconds. The key material is derived afresh each
// round, as it is once per launch. bench/startup_gamedata.sh gives the whole-process figure.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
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

// The bedtime save as the game makes it: four records through SecureStore (serialised, Base64, digest,
// enciphered, under hashed names) and one Save() that commits them to the SQLite file. bench_store's
// BM_BareSqliteCommit is the floor for the same number of rows of about the same size.
void BM_EndOfDayFlush(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "alleypaw-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    game::SecureStore::Reset();
    if (!game::SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json").empty() ||
        !game::SecureStore::Open(pattern + "/prefs.sqlite").empty()) {
        state.SkipWithError("store set-up failed");
        return;
    }
    using Keys = game::SecureStore::Keys;
    const Keys keys[] = {Keys::OBJECT_WORLD_DATA, Keys::OBJECT_NPC_MANAGER_DATA,
                         Keys::OBJECT_SAVE_POINT_UPGRADE_DATA, Keys::OBJECT_PLAYER_DATA};
    // Records shaped like the managers' (numbers, lists, a dictionary per character), about 1.5 KB each
    // once serialised, so the stored text is near bench_store's 2 KB rows.
    nlohmann::json record;
    for (int i = 0; i < 24; ++i)
        record["npc" + std::to_string(i)] = {{"likeLevel", i % 5}, {"likeExp", i * 7}};
    int round = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        record["day"] = ++round;
        for (Keys key : keys) game::SecureStore::SetObject(key, record);
        if (!game::SecureStore::Save().ok()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    for (Keys key : keys)
        bytes += game::SecureStore::Store()->GetString(game::SecureStore::HashedName(key), "").size();
    state.counters["stored_bytes"] = static_cast<double>(bytes);
    game::SecureStore::Reset();
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_EndOfDayFlush)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
