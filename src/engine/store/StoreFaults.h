#pragma once
// A layer under the file store that makes a chosen file operation fail, so tests can walk every failure
// path of saving (a write that hits a full disk, a sync that fails, a lock another writer holds) without
// filling a disk or starting a second process. The game never arms it; nothing changes until Arm.
//
// Arm or Disarm installs the layer as SQLite's default file system the first time, so it covers the
// stores opened after that call (a store opened before it never passes through the layer). SQLite's own
// "unix" file system stays reachable by name, for a test's second connection that must not fail.
namespace engine {

enum class StoreFault {
    Write,  // a write to the file or its log fails as a full disk does (SQLITE_FULL)
    Sync,   // making the file durable fails (SQLITE_IOERR_FSYNC)
    Lock,   // taking the write lock finds it busy, as with another writer holding it (SQLITE_BUSY)
};

class StoreFaults {
  public:
    // From now on, the operation of `kind` after `skip` successful ones fails, and every later one too
    // until Disarm. Arming another kind keeps the first armed.
    static void Arm(StoreFault kind, int skip = 0);
    // Every operation succeeds again; the layer is installed (once) and passes calls through.
    static void Disarm();
    // How many operations of `kind` were made to fail since the last Disarm.
    static int Injected(StoreFault kind);
};

}  // namespace engine
