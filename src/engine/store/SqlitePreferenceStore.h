#pragma once
// The preference store as one SQLite file: a single table of name -> integer or text, in WAL mode.
//
// Writes go into an open transaction (begun by the first write after a Flush); Flush commits it with
// synchronous FULL, so a commit is on the disk when Flush returns. A crash rolls back to the last Flush,
// never to half a record. Destroying the store commits what is pending, as a normal quit should.
// Names and values reach SQLite only as bound parameters, never as SQL text.
// Not thread-safe: one store per file, used from the main loop.
#include <string>

#include "engine/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore : public PreferenceStore {
  public:
    // Opens or creates the file and checks it is a sound store; a damaged file, a foreign database or an
    // unreachable path fails with a message naming `path`.
    static OpenedPreferenceStore Open(const std::string& path);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    StoreStatus SetInt(std::string_view name, int value) override;
    StoreStatus SetString(std::string_view name, std::string_view value) override;
    int GetInt(std::string_view name, int defaultValue) const override;
    std::string GetString(std::string_view name, std::string_view defaultValue) const override;
    bool HasKey(std::string_view name) const override;
    StoreStatus DeleteKey(std::string_view name) override;
    StoreStatus DeleteAll() override;
    StoreStatus Flush() override;
    std::vector<std::string> Keys() const override;

    const std::string& path() const { return path_; }

  private:
    explicit SqlitePreferenceStore(std::string path);
    StoreStatus Prepare();
    StoreStatus Exec(const char* sql, const char* what);
    StoreStatus BeginIfNeeded();
    // Runs a prepared write to its end, then clears its bindings.
    StoreStatus StepWrite(sqlite3_stmt* stmt, const char* what);
    // Positions the lookup on `name`; true when a row was found (the caller resets the statement).
    bool Lookup(std::string_view name) const;
    StoreStatus Fault(const char* what, int rc) const;
    // Keeps the first failure for the next Flush to report.
    StoreStatus Note(StoreStatus status) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    mutable std::string pendingError_;
};

}  // namespace engine
