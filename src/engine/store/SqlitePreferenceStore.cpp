#include "engine/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>

namespace engine {
namespace {

// STRICT keeps each value's type exactly as written: in an ordinary table a text such as "0012" could be
// turned into the integer 12 by column affinity.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID";

// A stuck reader elsewhere (a backup tool, say) gets this long before a write reports "busy".
constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC: the statement is stepped and its bindings cleared before `text` goes away.
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : path_(std::move(path)) {}

OpenedPreferenceStore SqlitePreferenceStore::Open(const std::string& path) {
    if (path.empty()) return {nullptr, "preference store: empty path"};
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path));
    int rc = sqlite3_open_v2(path.c_str(), &store->db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return {nullptr, store->Fault("cannot open", rc).error};
    sqlite3_extended_result_codes(store->db_, 1);
    sqlite3_busy_timeout(store->db_, kBusyTimeoutMs);

    // SQLite opens lazily: a file of garbage only shows itself at the first statement, so the checks
    // below are what turns "not a database" into an open failure.
    StoreStatus s = StoreStatus::Ok();
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(store->db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(check, 0);
        if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok")
            s = StoreStatus::Fail("preference store '" + path + "': damaged file (" +
                                  (verdict ? reinterpret_cast<const char*>(verdict) : "no verdict") + ")");
    } else {
        s = store->Fault("cannot read the file", rc);
    }
    sqlite3_finalize(check);
    if (s.ok()) s = store->Exec("PRAGMA journal_mode=WAL", "cannot switch to WAL mode");
    if (s.ok()) s = store->Exec("PRAGMA synchronous=FULL", "cannot set synchronous mode");
    if (s.ok()) s = store->Exec(kSchema, "cannot create the table");
    if (s.ok()) s = store->Prepare();
    if (!s.ok()) return {nullptr, s.error};
    return {std::move(store), {}};
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    for (sqlite3_stmt* stmt : {select_, upsert_, delete_, deleteAll_, keys_}) sqlite3_finalize(stmt);
    // A failed open still holds a handle that must be closed.
    sqlite3_close(db_);
}

StoreStatus SqlitePreferenceStore::Prepare() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, "SELECT value FROM preferences WHERE name = ?1"},
        {&upsert_,
         "INSERT INTO preferences (name, value) VALUES (?1, ?2)"
         " ON CONFLICT (name) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM preferences WHERE name = ?1"},
        {&deleteAll_, "DELETE FROM preferences"},
        {&keys_, "SELECT name FROM preferences ORDER BY name"},
    };
    for (const auto& [stmt, sql] : statements) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return Fault("unexpected table layout", rc);
    }
    return StoreStatus::Ok();
}

StoreStatus SqlitePreferenceStore::Exec(const char* sql, const char* what) {
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? StoreStatus::Ok() : Fault(what, rc);
}

StoreStatus SqlitePreferenceStore::Fault(const char* what, int rc) const {
    std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return StoreStatus::Fail("preference store '" + path_ + "': " + what + ": " + detail);
}

StoreStatus SqlitePreferenceStore::Note(StoreStatus status) const {
    if (!status.ok() && pendingError_.empty()) pendingError_ = status.error;
    return status;
}

StoreStatus SqlitePreferenceStore::BeginIfNeeded() {
    // Asked of SQLite rather than tracked here: some failures (disk full) roll the transaction back.
    if (!sqlite3_get_autocommit(db_)) return StoreStatus::Ok();
    return Exec("BEGIN IMMEDIATE", "cannot begin a transaction");
}

StoreStatus SqlitePreferenceStore::StepWrite(sqlite3_stmt* stmt, const char* what) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return Note(rc == SQLITE_DONE ? StoreStatus::Ok() : Fault(what, rc));
}

StoreStatus SqlitePreferenceStore::SetInt(std::string_view name, int value) {
    if (StoreStatus s = BeginIfNeeded(); !s.ok()) return Note(s);
    Bind(upsert_, 1, name);
    sqlite3_bind_int64(upsert_, 2, value);
    return StepWrite(upsert_, "cannot write");
}

StoreStatus SqlitePreferenceStore::SetString(std::string_view name, std::string_view value) {
    if (StoreStatus s = BeginIfNeeded(); !s.ok()) return Note(s);
    Bind(upsert_, 1, name);
    Bind(upsert_, 2, value);
    return StepWrite(upsert_, "cannot write");
}

bool SqlitePreferenceStore::Lookup(std::string_view name) const {
    Bind(select_, 1, name);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Note(Fault("cannot read", rc));
    return false;
}

int SqlitePreferenceStore::GetInt(std::string_view name, int defaultValue) const {
    int result = defaultValue;
    if (Lookup(name) && sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
        // Only this store writes the file, and it writes ints; a wider number means someone else did.
        sqlite3_int64 v = sqlite3_column_int64(select_, 0);
        if (v >= INT_MIN && v <= INT_MAX) result = static_cast<int>(v);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
}

std::string SqlitePreferenceStore::GetString(std::string_view name, std::string_view defaultValue) const {
    std::string result(defaultValue);
    if (Lookup(name) && sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        int size = sqlite3_column_bytes(select_, 0);
        result.assign(text ? text : "", text ? static_cast<size_t>(size) : 0);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
}

bool SqlitePreferenceStore::HasKey(std::string_view name) const {
    bool found = Lookup(name);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return found;
}

StoreStatus SqlitePreferenceStore::DeleteKey(std::string_view name) {
    if (StoreStatus s = BeginIfNeeded(); !s.ok()) return Note(s);
    Bind(delete_, 1, name);
    return StepWrite(delete_, "cannot delete");
}

StoreStatus SqlitePreferenceStore::DeleteAll() {
    if (StoreStatus s = BeginIfNeeded(); !s.ok()) return Note(s);
    return StepWrite(deleteAll_, "cannot delete");
}

StoreStatus SqlitePreferenceStore::Flush() {
    StoreStatus result = StoreStatus::Ok();
    // Nothing written since the last commit: no transaction, nothing to sync.
    if (!sqlite3_get_autocommit(db_)) result = Exec("COMMIT", "cannot commit");
    if (!pendingError_.empty()) {
        result = StoreStatus::Fail(pendingError_ + (result.ok() ? "" : "; then " + result.error));
        pendingError_.clear();
    }
    return result;
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
        keys.emplace_back(text ? text : "", text ? static_cast<size_t>(sqlite3_column_bytes(keys_, 0)) : 0);
    }
    if (rc != SQLITE_DONE) Note(Fault("cannot list names", rc));
    sqlite3_reset(keys_);
    return keys;
}

}  // namespace engine
