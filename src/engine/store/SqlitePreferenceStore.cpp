/*
 * Keeps preferences in one SQLite table, with a map of uncommitted changes in front of it. A set
 * or single delete goes through Change, which records it in unsaved_ first and then steps it into
 * the open transaction; Flush commits and only then empties the map. Reads ask the map first, then
 * unsavedClearsAll_, and the file last. When a write or commit fails, Abandon rolls back and sets
 * replay_; from then on writes reach only the map, until Flush has BeginIfNeeded put them into a
 * new transaction. Failures outside Flush collect in pendingError_, which Flush hands out and
 * clears.
 */
#include "engine/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>

namespace engine {
namespace {

// STRICT keeps each value's type exactly as written: in an ordinary table a text such as "0012" could be
// turned into the integer 12 by column affinity.
constexpr const char* kTable = "preferences";
// Open compares this text byte for byte with the SQL kept in the file, so even a changed space
// here would make existing stores count as someone else's database.
constexpr const char* kSchema =
    "CREATE TABLE preferences ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID";

// A stuck reader elsewhere (a backup tool, say) gets this long before a write reports "busy".
constexpr int kBusyTimeoutMs = 2000;

// What the game asks of the player when its store file cannot be used.
constexpr const char* kElsewhere = "or start the game with --store pointing at another file";

// An empty view may carry a null pointer, which SQLite would bind as NULL: a lookup would then
// match no row, and the NOT NULL columns would refuse the write.
int Bind(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC: the statement is stepped and its bindings cleared before `text` goes away.
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779
// (0x30B), and 0x0B is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// What a file found at open time turned out to be.
enum class Found { Ours, Empty, Damaged, Refused };

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : path_(std::move(path)) {}

// The second file put aside within one second gets "-2" after the stamp, the third "-3". If exists
// reports an error it returns false, which ends the loop with the current name.
std::string SqlitePreferenceStore::DamagedName(const std::string& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    // Two damaged files in one second keep both.
    for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

OpenedPreferenceStore SqlitePreferenceStore::Open(const std::string& path) {
    // SQLite takes an empty name as a request for a temporary database that vanishes on close, so
    // nothing written would be kept.
    if (path.empty()) return {nullptr, "preference store: empty path", {}};
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return {nullptr,
                "preference store '" + path + "': this is a folder, not a save file: move the folder away " +
                    kElsewhere,
                {}};

    // Looks before it changes anything: only a file that is ours or empty is switched to WAL mode.
    auto openChecked = [&path](Found& found) -> OpenedPreferenceStore {
        // Owning the store from the start means that each early return below destroys it, which
        // closes the handle. The error text is built before that happens.
        std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path));
        int rc = sqlite3_open_v2(path.c_str(), &store->db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Refused is the default for the returns that follow; only the two branches that set
        // Damaged can lead to the file being renamed.
        found = Found::Refused;
        if (rc != SQLITE_OK) return {nullptr, store->Fault("cannot open the file", rc).error, {}};
        sqlite3_extended_result_codes(store->db_, 1);
        sqlite3_busy_timeout(store->db_, kBusyTimeoutMs);
        // SQLite may fall back to read-only access for a write-protected file and still report
        // success, so the open call's result alone doesn't show it.
        if (sqlite3_db_readonly(store->db_, "main") == 1)
            return {nullptr,
                    "preference store '" + path +
                        "': the file is read-only, so the game could not save its progress: make the file "
                        "writable " +
                        kElsewhere,
                    {}};

        // SQLite opens lazily: a file of garbage only shows itself at the first statement.
        sqlite3_stmt* check = nullptr;
        // A sound file answers with a single row, "ok"; otherwise the rows describe problems, and
        // the first one is enough to decide.
        rc = sqlite3_prepare_v2(store->db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check);
        std::string verdict;
        if (rc == SQLITE_ROW && sqlite3_column_text(check, 0))
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
        if (IsDamage(rc) || (rc == SQLITE_ROW && verdict != "ok")) {
            found = Found::Damaged;
            return {nullptr, "preference store '" + path + "': damaged file (" + verdict + ")", {}};
        }
        // Codes such as busy or an I/O error say nothing about the content, so the file stays
        // where it is.
        if (rc != SQLITE_ROW) return {nullptr, store->Fault("cannot read the file", rc).error, {}};

        // Ours is exactly one table of exactly our layout; anything else belongs to someone else.
        sqlite3_stmt* schema = nullptr;
        rc =
            sqlite3_prepare_v2(store->db_, "SELECT type, name, sql FROM sqlite_schema", -1, &schema, nullptr);
        int objects = 0;
        bool ours = false;
        // A failed prepare skips the loop with its error still in rc; otherwise the loop ends with
        // SQLITE_DONE or the step's error, and the checks below tell these apart.
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            if ((rc = sqlite3_step(schema)) != SQLITE_ROW) break;
            // The sql column is NULL for indexes SQLite makes by itself, hence the null test.
            auto column = [schema](int i) {
                const unsigned char* t = sqlite3_column_text(schema, i);
                return std::string(t ? reinterpret_cast<const char*>(t) : "");
            };
            ++objects;
            // This keeps the answer for the last row only, which is enough because the test below
            // also demands exactly one object. WITHOUT ROWID stores the primary key in the table
            // itself, so our layout adds no index row.
            ours = column(0) == "table" && column(1) == kTable && column(2) == kSchema;
        }
        sqlite3_finalize(schema);
        if (IsDamage(rc)) {
            found = Found::Damaged;
            return {nullptr, store->Fault("damaged file", rc).error, {}};
        }
        if (rc != SQLITE_DONE) return {nullptr, store->Fault("cannot read the file", rc).error, {}};
        if (objects > 0 && !(objects == 1 && ours))
            return {nullptr,
                    "preference store '" + path +
                        "': this database is not the game's save file, so the game leaves it untouched: "
                        "move it away " +
                        kElsewhere,
                    {}};
        found = objects == 0 ? Found::Empty : Found::Ours;

        StoreStatus s = store->Exec("PRAGMA journal_mode=WAL", "cannot switch to WAL mode");
        // This setting belongs to the connection, not the file, so it has to be made at each open.
        if (s.ok()) s = store->Exec("PRAGMA synchronous=FULL", "cannot set synchronous mode");
        if (s.ok() && found == Found::Empty) s = store->Exec(kSchema, "cannot create the table");
        // Comes after the table is created, because SQLite compiles statements against the
        // existing schema.
        if (s.ok()) s = store->Prepare();
        if (!s.ok()) return {nullptr, s.error, {}};
        return {std::move(store), {}, {}};
    };

    Found found = Found::Refused;
    // On failure the store inside has already been destroyed and its handle closed, so the rename
    // below doesn't move a file that this attempt still holds open.
    OpenedPreferenceStore opened = openChecked(found);
    if (found != Found::Damaged) return opened;

    // A damaged store would stop every launch: it goes aside, kept for whoever wants to look at it, and
    // the game starts afresh beside it. The log and index go with it, so nothing of it is replayed.
    const std::string aside = DamagedName(path);
    std::filesystem::rename(path, aside, ec);
    if (ec)
        return {nullptr,
                opened.error + ", and it cannot be moved aside (" + ec.message() + "): move it away " +
                    kElsewhere,
                {}};
    // The suffix stays behind the new name, so "save-wal" becomes the aside name plus "-wal",
    // which is where SQLite looks for the log belonging to the moved file.
    for (const char* part : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + part, ignored))
            std::filesystem::rename(path + part, aside + part, ignored);
    }
    // This second attempt is the last: its result is returned whatever it found, so damage can't
    // cause a loop of renames.
    OpenedPreferenceStore fresh = openChecked(found);
    if (fresh.ok()) fresh.movedAside = aside;
    return fresh;
}

// The status of this last Flush is dropped, so a caller who needs to know whether the data was
// saved must call Flush before destroying the store.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    // A normal quit keeps what was written, and tries once more what a failed commit carried.
    if (db_ && (replay_ || !sqlite3_get_autocommit(db_))) Flush();
    // Statements go before the connection, because sqlite3_close refuses to close while any
    // remain. After a failed open some are still null, which finalize accepts.
    for (sqlite3_stmt* stmt : {select_, upsert_, delete_, deleteAll_, keys_}) sqlite3_finalize(stmt);
    // A failed open still holds a handle that must be closed.
    sqlite3_close(db_);
}

// Stops at the first statement that doesn't compile and leaves the later members null; Open then
// discards the whole store.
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

// The message comes from the connection's most recent error, so call this before another SQLite
// call on db_ can replace it. With no handle at all, the text for the bare code is used.
StoreStatus SqlitePreferenceStore::Fault(const char* what, int rc) const {
    std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    std::string hint;
    switch (rc & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            // The folder matters too, because SQLite creates the log and index files beside the
            // database.
            hint = std::string(": make the file and its folder writable ") + kElsewhere;
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            hint = " (another program, or a second copy of the game, is using the file)";
            break;
        case SQLITE_FULL:
            hint = " (free some disk space)";
            break;
        default:
            break;
    }
    return StoreStatus::Fail("preference store '" + path_ + "': " + what + ": " + detail + hint);
}

// Const because failed reads are noted as well, which is why pendingError_ is mutable. The status
// is handed back unchanged so callers can return it directly.
StoreStatus SqlitePreferenceStore::Note(StoreStatus status) const {
    if (!status.ok() && pendingError_.empty()) pendingError_ = status.error;
    return status;
}

StoreStatus SqlitePreferenceStore::BeginIfNeeded() {
    // Asked of SQLite rather than tracked here: some failures (disk full) roll the transaction back.
    if (!sqlite3_get_autocommit(db_)) return StoreStatus::Ok();
    // IMMEDIATE takes the write lock at once, so another writer shows up here, before any change
    // has been stepped.
    if (StoreStatus s = Exec("BEGIN IMMEDIATE", "cannot begin a transaction"); !s.ok()) return s;
    // Change and DeleteAll return early while replay_ is set, so the replay below runs only when
    // Flush calls.
    if (!replay_) return StoreStatus::Ok();
    // The wipe must come first, since unsaved_ holds only changes made after it. For set a,
    // DeleteAll, set b, the map holds just b: the replay empties the table and then writes b.
    if (unsavedClearsAll_) {
        if (StoreStatus s = StepWrite(deleteAll_, "cannot delete"); !s.ok()) return s;
    }
    for (const auto& [name, value] : unsaved_)
        if (StoreStatus s = Apply(name, value); !s.ok()) return s;
    // Cleared only once all the writes are in. An earlier return leaves it set, and the caller's
    // Abandon rolls back the partial replay.
    replay_ = false;
    return StoreStatus::Ok();
}

// Leaves unsaved_ alone, as it is the copy the replay reads from. The failure may already have
// ended the transaction, so ROLLBACK runs only if one is still open.
void SqlitePreferenceStore::Abandon() {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    replay_ = true;
}

// Resetting a statement after a failed step reports that same error again, so Fault can still
// fetch its message afterwards.
StoreStatus SqlitePreferenceStore::StepWrite(sqlite3_stmt* stmt, const char* what) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? StoreStatus::Ok() : Fault(what, rc);
}

StoreStatus SqlitePreferenceStore::Apply(const std::string& name, const std::optional<Value>& value) {
    if (!value) {
        Bind(delete_, 1, name);
        return StepWrite(delete_, "cannot delete");
    }
    Bind(upsert_, 1, name);
    if (const int* i = std::get_if<int>(&*value))
        sqlite3_bind_int64(upsert_, 2, *i);
    else
        Bind(upsert_, 2, std::get<std::string>(*value));
    return StepWrite(upsert_, "cannot write");
}

StoreStatus SqlitePreferenceStore::Change(std::string_view name, std::optional<Value> value) {
    // Recorded before the file is touched, so a failed write is already in place for the replay.
    // One entry per name suffices: setting a to 1 and then deleting it leaves a single nullopt
    // entry.
    auto it = unsaved_.insert_or_assign(std::string(name), std::move(value)).first;
    // Ok here means only that the change is remembered; the next Flush tells whether it reached
    // the file.
    if (replay_) return StoreStatus::Ok();
    StoreStatus s = BeginIfNeeded();
    if (s.ok()) s = Apply(it->first, it->second);
    if (!s.ok()) Abandon();
    return Note(s);
}

StoreStatus SqlitePreferenceStore::SetInt(std::string_view name, int value) {
    return Change(name, Value(value));
}

StoreStatus SqlitePreferenceStore::SetString(std::string_view name, std::string_view value) {
    return Change(name, Value(std::string(value)));
}

// Null means no pending change, a pointer to nullopt means removed, and a pointer to a value means
// set. The pointer leads into the map, so use it before the next write or Flush.
const std::optional<SqlitePreferenceStore::Value>* SqlitePreferenceStore::Unsaved(
    std::string_view name) const {
    auto it = unsaved_.find(name);
    return it == unsaved_.end() ? nullptr : &it->second;
}

// A failed read looks like a missing row to the caller, but is noted for Flush. The binding points
// at the caller's name, and an unfinished select_ keeps a read open, so reset and clear it even
// after a miss.
bool SqlitePreferenceStore::Lookup(std::string_view name) const {
    Bind(select_, 1, name);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Note(Fault("cannot read", rc));
    return false;
}

int SqlitePreferenceStore::GetInt(std::string_view name, int defaultValue) const {
    if (const auto* unsaved = Unsaved(name)) {
        const int* v = *unsaved ? std::get_if<int>(&**unsaved) : nullptr;
        return v ? *v : defaultValue;
    }
    // After a rollback the file still holds the rows that DeleteAll removed, so it must not be
    // consulted.
    if (unsavedClearsAll_) return defaultValue;
    int result = defaultValue;
    if (Lookup(name) && sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
        // Only this store writes the file, and it writes ints; a wider number means someone else did.
        sqlite3_int64 v = sqlite3_column_int64(select_, 0);
        // For example, 3000000000 exceeds INT_MAX (2147483647) and gives the default instead of a
        // wrapped number.
        if (v >= INT_MIN && v <= INT_MAX) result = static_cast<int>(v);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
}

std::string SqlitePreferenceStore::GetString(std::string_view name, std::string_view defaultValue) const {
    if (const auto* unsaved = Unsaved(name)) {
        const std::string* v = *unsaved ? std::get_if<std::string>(&**unsaved) : nullptr;
        return v ? *v : std::string(defaultValue);
    }
    std::string result(defaultValue);
    if (unsavedClearsAll_) return result;
    if (Lookup(name) && sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        // Taking the length from SQLite keeps zero bytes inside a text: "a", zero, "b" comes back
        // as 3 bytes. The copy must be made before the reset, which invalidates the pointer.
        int size = sqlite3_column_bytes(select_, 0);
        result.assign(text ? text : "", text ? static_cast<size_t>(size) : 0);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
}

bool SqlitePreferenceStore::HasKey(std::string_view name) const {
    // A removed name answers false here even while the file still has its row.
    if (const auto* unsaved = Unsaved(name)) return unsaved->has_value();
    if (unsavedClearsAll_) return false;
    bool found = Lookup(name);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return found;
}

// An absent name is recorded too; the DELETE then matches no rows and still finishes with
// SQLITE_DONE.
StoreStatus SqlitePreferenceStore::DeleteKey(std::string_view name) {
    return Change(name, std::nullopt);
}

StoreStatus SqlitePreferenceStore::DeleteAll() {
    // Earlier changes would be wiped anyway, so they are dropped. Both members are updated before
    // the early return, so a later replay includes the wipe.
    unsaved_.clear();
    unsavedClearsAll_ = true;
    if (replay_) return StoreStatus::Ok();
    StoreStatus s = BeginIfNeeded();
    if (s.ok()) s = StepWrite(deleteAll_, "cannot delete");
    if (!s.ok()) Abandon();
    return Note(s);
}

StoreStatus SqlitePreferenceStore::Flush() {
    StoreStatus result = StoreStatus::Ok();
    // A failed commit left its writes here: they go in again first.
    const bool replayed = replay_;
    if (replay_) result = BeginIfNeeded();
    // Nothing written since the last commit: no transaction, nothing to sync.
    if (result.ok() && !sqlite3_get_autocommit(db_)) result = Exec("COMMIT", "cannot commit");
    if (result.ok()) {
        unsaved_.clear();
        unsavedClearsAll_ = false;
        // The writes that failed before are on the disk now: nothing is left to report of them.
        if (replayed) pendingError_.clear();
    } else {
        // Serves a failed replay and a failed COMMIT alike. A COMMIT refused as busy leaves the
        // transaction open, and the rollback releases its lock.
        Abandon();
    }
    if (!pendingError_.empty()) {
        // Pending "X" and a new failure "Y" give "X; then Y", while equal texts are reported once.
        // If the commit succeeded, what is still pending comes from a failed read, because failed
        // writes set replay_ and were cleared above.
        if (pendingError_ != result.error)
            result = StoreStatus::Fail(pendingError_ + (result.ok() ? "" : "; then " + result.error));
        pendingError_.clear();
    }
    return result;
}

// Starts from the file's rows and lays the pending changes over them: rows a and b, with b removed
// and c set, give a and c. Inside an open transaction the rows already show the changes; after a
// rollback only the map has them. The set keeps byte order.
std::vector<std::string> SqlitePreferenceStore::Keys() const {
    std::set<std::string, std::less<>> keys;
    if (!unsavedClearsAll_) {
        int rc;
        while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
            keys.emplace(text ? text : "", text ? static_cast<size_t>(sqlite3_column_bytes(keys_, 0)) : 0);
        }
        // Names read before the error are still returned.
        if (rc != SQLITE_DONE) Note(Fault("cannot list names", rc));
        sqlite3_reset(keys_);
    }
    for (const auto& [name, value] : unsaved_) {
        if (value)
            keys.insert(name);
        else
            keys.erase(name);
    }
    return {keys.begin(), keys.end()};
}

}  // namespace engine
