#pragma once
// The preference store as one SQLite file: a single table of name -> integer or text, in WAL mode.
//
// Writes go into an open transaction (begun by the first write after a Flush); Flush commits it with
// synchronous FULL, so a commit is on the disk when Flush returns. A crash rolls back to the last Flush,
// never to half a record. Destroying the store commits what is pending, as a normal quit should.
// A commit that fails (full disk, a lock held by another writer) is rolled back whole, so the file keeps
// its last commit and holds no lock; the writes it carried stay readable here and every later Flush
// writes them again. Once a write has failed, later writes wait for that Flush instead of each waiting
// out the lock again.
// Names and values reach SQLite only as bound parameters, never as SQL text.
// Not thread-safe: one store per file, used from the main loop.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore : public PreferenceStore {
  public:
    // Opens or creates the file and checks it is a sound store before changing anything in it.
    // - a missing or empty file becomes a new store;
    // - a damaged one (not a database, a broken header, pages that fail the check) is renamed to
    //   DamagedName(path) with its log, kept, and a new store opens in its place (`movedAside` says so);
    // - a database that is not a store of ours, a read-only file, a folder or an unreachable path fails
    //   with a message naming `path`, saying what is wrong and what to do, and the file is left as it was.
    static OpenedPreferenceStore Open(const std::string& path);
    // Where a damaged store at `path` is put: beside it, "<path>.damaged-<UTC date and time>".
    static std::string DamagedName(const std::string& path);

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
    using Value = std::variant<int, std::string>;

    explicit SqlitePreferenceStore(std::string path);
    StoreStatus Prepare();
    StoreStatus Exec(const char* sql, const char* what);
    // Begins the transaction if none is open, first writing again what a failed one carried.
    StoreStatus BeginIfNeeded();
    // Rolls the open transaction back; what it carried is written again by the next Flush.
    void Abandon();
    // Writes `name` (a value, or nullopt to remove it) into the open transaction.
    StoreStatus Apply(const std::string& name, const std::optional<Value>& value);
    // Remembers the change, then writes it unless a failed write is waiting for the next Flush.
    StoreStatus Change(std::string_view name, std::optional<Value> value);
    // Runs a prepared write to its end, then clears its bindings.
    StoreStatus StepWrite(sqlite3_stmt* stmt, const char* what);
    // Positions the lookup on `name`; true when a row was found (the caller resets the statement).
    bool Lookup(std::string_view name) const;
    // The change to `name` not yet committed, if any: the outer optional says whether there is one.
    const std::optional<Value>* Unsaved(std::string_view name) const;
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
    // Every change since the last commit, newest per name (nullopt: removed), and whether DeleteAll came
    // first; `replay_` is set when the file no longer holds them in a transaction.
    std::map<std::string, std::optional<Value>, std::less<>> unsaved_;
    bool unsavedClearsAll_ = false;
    bool replay_ = false;
};

}  // namespace engine
