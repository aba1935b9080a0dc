/*
 * Registers an SQLite file system (VFS) that hands calls to the previous default one, but returns
 * an error code for operations whose kind is armed. Open puts our handle in front of the real one
 * and gives it METHODS, whose functions unwrap it with Real and forward the call. Write, Sync,
 * Lock and ShmLock ask Fails first. They all share the one Layer, whose real pointer Install must
 * set before a file is opened through it. The counters have no locking, so arm and use them from
 * one thread.
 */
#include "engine/store/StoreFaults.h"

#include <sqlite3.h>

#include <array>
#include <cstring>

namespace engine {
namespace {

// Must equal the number of StoreFault values, since each value serves as an index into
// Layer::armed.
constexpr int KINDS = 3;

struct Armed {
    bool on = false;
    int skip = 0;
    int injected = 0;
};

struct Layer {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    std::array<Armed, KINDS> armed{};
};

// SQLite keeps the address of the registered vfs, so the layer is a static that never moves.
Layer& TheLayer() {
    static Layer layer;
    return layer;
}

// True when this operation of `kind` is to fail.
bool Fails(StoreFault kind) {
    // With skip 2, two operations pass while skip goes 2, 1, 0, and the third fails. Nothing here
    // turns `on` off, so later ones fail too.
    Armed& a = TheLayer().armed[static_cast<int>(kind)];
    if (!a.on) return false;
    if (a.skip > 0) {
        --a.skip;
        return false;
    }
    ++a.injected;
    return true;
}

// Our file is the real one's handle followed by the real file itself, in one block SQLite allocates.
struct FaultFile {
    // Must stay the first member: SQLite holds only a sqlite3_file pointer, which the functions
    // below cast back to FaultFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f)->real;
}

int Close(sqlite3_file* f) {
    sqlite3_file* real = Real(f);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), buf, n, at);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    // Returns before the real write, so no part of the data reaches the file.
    if (Fails(StoreFault::Write)) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (Fails(StoreFault::Sync)) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    // A shared lock is a reader's; the write lock starts at RESERVED.
    if (level >= SQLITE_LOCK_RESERVED && Fails(StoreFault::Lock)) return SQLITE_BUSY;
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    // In WAL mode the writer's lock lives in the shared-memory index, not on the file: slot 0 is it.
    const bool writeLock = offset == 0 && (flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE);
    // The order of the test matters: Fails uses up skip, so unlocks, shared locks and other slots
    // must not reach it.
    if (writeLock && Fails(StoreFault::Lock)) return SQLITE_BUSY;
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), at, p);
}

// Entries are matched by position. Version 3 tells SQLite that the shared-memory functions, which
// WAL needs, and the fetch pair are present; the real file's methods must have them too, as the
// forwarders call them unchecked.
const sqlite3_io_methods METHODS = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    sqlite3_vfs* real = static_cast<Layer*>(vfs->pAppData)->real;
    auto* ours = reinterpret_cast<FaultFile*>(f);
    // The real file's space starts right after our struct, inside the block whose size Install
    // announces in szOsFile.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    // Cleared first, so that afterwards a set pointer proves the real open filled it in. That is
    // tested instead of rc, because a failed open may still leave a file needing xClose.
    ours->real->pMethods = nullptr;
    int rc = real->xOpen(real, name, ours->real, flags, outFlags);
    // SQLite calls xClose only when pMethods is set, so a failed open leaves ours unset too.
    ours->base.pMethods = ours->real->pMethods ? &METHODS : nullptr;
    return rc;
}

// Each use defines one function that calls the matching x-member. It passes `real` rather than our
// vfs, so the real file system sees its own data; the first parameter must be named vfs.
#define FORWARD(name, params, args)                                   \
    auto name params {                                                \
        sqlite3_vfs* real = static_cast<Layer*>(vfs->pAppData)->real; \
        return real->x##name args;                                    \
    }
FORWARD(Delete, (sqlite3_vfs * vfs, const char* path, int sync), (real, path, sync))
FORWARD(Access, (sqlite3_vfs * vfs, const char* path, int flags, int* out), (real, path, flags, out))
FORWARD(FullPathname, (sqlite3_vfs * vfs, const char* path, int n, char* out), (real, path, n, out))
FORWARD(DlOpen, (sqlite3_vfs * vfs, const char* path), (real, path))
FORWARD(DlError, (sqlite3_vfs * vfs, int n, char* out), (real, n, out))
FORWARD(DlSym, (sqlite3_vfs * vfs, void* handle, const char* symbol), (real, handle, symbol))
FORWARD(DlClose, (sqlite3_vfs * vfs, void* handle), (real, handle))
FORWARD(Randomness, (sqlite3_vfs * vfs, int n, char* out), (real, n, out))
FORWARD(Sleep, (sqlite3_vfs * vfs, int micros), (real, micros))
FORWARD(CurrentTime, (sqlite3_vfs * vfs, double* out), (real, out))
FORWARD(GetLastError, (sqlite3_vfs * vfs, int n, char* out), (real, n, out))
FORWARD(CurrentTimeInt64, (sqlite3_vfs * vfs, sqlite3_int64* out), (real, out))
#undef FORWARD

void Install() {
    Layer& layer = TheLayer();
    // A second run would find this layer as the default and make it forward to itself without end.
    if (layer.real) return;
    sqlite3_initialize();
    layer.real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& v = layer.vfs;
    // Version 2 covers xCurrentTimeInt64; the system-call members of version 3 stay null and are
    // not offered.
    v.iVersion = 2;
    // SQLite allocates this much per file: with 8-byte pointers FaultFile takes 16, so a real size
    // of 120 would give 136.
    v.szOsFile = int(sizeof(FaultFile)) + layer.real->szOsFile;
    v.mxPathname = layer.real->mxPathname;
    v.zName = "alleypaw-faults";
    v.pAppData = &layer;
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPathname;
    v.xDlOpen = DlOpen;
    v.xDlError = DlError;
    v.xDlSym = DlSym;
    v.xDlClose = DlClose;
    v.xRandomness = Randomness;
    v.xSleep = Sleep;
    v.xCurrentTime = CurrentTime;
    v.xGetLastError = GetLastError;
    v.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes it the default, which SqlitePreferenceStore gets by naming no file system when
    // it opens.
    sqlite3_vfs_register(&v, 1);
}

}  // namespace

// A negative skip counts as 0. The injected count carries over from an earlier Arm of the same
// kind.
void StoreFaults::Arm(StoreFault kind, int skip) {
    Install();
    Armed& a = TheLayer().armed[static_cast<int>(kind)];
    a.on = true;
    a.skip = skip < 0 ? 0 : skip;
}

void StoreFaults::Disarm() {
    Install();
    // Replacing the whole struct also zeroes the injected counts, so read Injected before
    // disarming.
    for (Armed& a : TheLayer().armed) a = Armed{};
}

int StoreFaults::Injected(StoreFault kind) {
    return TheLayer().armed[static_cast<int>(kind)].injected;
}

}  // namespace engine
