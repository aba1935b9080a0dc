// What a save costs: one flush of the four records the game writes at bedtime, against the cheapest
// SQLite can do with the same bytes (one transaction, same journal and sync settings). The store's
// overhead over that floor should stay small next to the fsync both of them wait for.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"

namespace {

constexpr int kRecords = 4;
constexpr size_t kRecordBytes = 2048;

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "alleypaw-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Base64-looking text of the size a record takes, different each round so no write is a no-op.
std::vector<std::string> Records(int round) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::string> out;
    for (int k = 0; k < kRecords; ++k) {
        std::string s(kRecordBytes, 'A');
        for (size_t i = 0; i < s.size(); ++i) s[i] = kAlphabet[(i * 7 + k * 13 + round) % 64];
        out.push_back(std::move(s));
    }
    return out;
}

const char* const kNames[kRecords] = {"2f1c0a5e9d3b47c6a8e1f0d2b3c4a5e6", "7e6d5c4b3a291807f6e5d4c3b2a19080",
                                      "0a1b2c3d4e5f60718293a4b5c6d7e8f9", "f9e8d7c6b5a4938271605f4e3d2c1b0a"};

void BM_StoreFlushFourRecords(benchmark::State& state) {
    ScratchDir dir;
    auto opened = engine::OpenPreferenceStore(dir.File("prefs.db"));
    if (!opened.ok()) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    auto& store = *opened.store;
    std::vector<std::string> rounds[2] = {Records(0), Records(1)};
    int round = 0;
    for (auto _ : state) {
        const auto& records = rounds[round++ & 1];
        for (int k = 0; k < kRecords; ++k) store.SetString(kNames[k], records[k]);
        if (!store.Flush().ok()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kRecords * kRecordBytes);
}

void BM_BareSqliteCommit(benchmark::State& state) {
    ScratchDir dir;
    sqlite3* db = nullptr;
    if (sqlite3_open(dir.File("bare.db").c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("open failed");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE t (name TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t (name, value) VALUES (?1, ?2)", -1, &put, nullptr);
    std::vector<std::string> rounds[2] = {Records(0), Records(1)};
    int round = 0;
    for (auto _ : state) {
        const auto& records = rounds[round++ & 1];
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int k = 0; k < kRecords; ++k) {
            sqlite3_bind_text(put, 1, kNames[k], -1, SQLITE_STATIC);
            sqlite3_bind_text(put, 2, records[k].data(), static_cast<int>(records[k].size()), SQLITE_STATIC);
            sqlite3_step(put);
            sqlite3_reset(put);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError("commit failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kRecords * kRecordBytes);
    sqlite3_finalize(put);
    sqlite3_close(db);
}

// Both wait on the disk, so wall time is what counts; medians of repeated runs hide the odd slow sync.
BENCHMARK(BM_StoreFlushFourRecords)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareSqliteCommit)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
