/*
 * Opens and commits saved games as files, each request running as a job on its own thread. OpenJob
 * reads every copy of a name, picks a winner and records the digest of the properly named file as
 * the revision. CommitJob digests that file again, and a difference tells it that someone else
 * wrote in between. ReplaceFile puts the new bytes in place, and only after that are the copies
 * listed by OpenJob deleted. The jobs work on values copied into them and share no state with the
 * store object.
 */
#include "engine/cloud/FolderSavedGames.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/crypto/Digest.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* SUFFIX = ".save";

// A job on a thread of its own; its answer is handed to the callback on the main loop.
template <class Answer>
class ThreadTask : public SavedGames::Task {
  public:
    // The job starts running here, before the task is handed to anyone, so it must own everything
    // it uses.
    ThreadTask(std::function<Answer()> job, std::function<void(Answer&)> deliver)
        : future_(std::async(std::launch::async, std::move(job))), deliver_(std::move(deliver)) {}
    bool Poll() override { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void Deliver() override {
        // A future gives its answer once, so Deliver may run only once; called before Poll says
        // true, it would block until the job ends.
        Answer answer = future_.get();
        deliver_(answer);
    }

  private:
    std::future<Answer> future_;  // its destructor waits for a job still running: files are small
    std::function<void(Answer&)> deliver_;
};

// The whole file, or false with `error` set. Bounded so a stray huge file is not read into memory.
bool ReadWhole(const fs::path& path, Bytes& out, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        error = path.string() + ": " + ec.message();
        return false;
    }
    // The 65536 bytes on top of the payload limit leave room for the header, which takes at most
    // 8+4+2+255+2+1024+24+32 = 1351 bytes.
    if (size > SavedGameFile::MAX_PAYLOAD_BYTES + (1u << 16)) {
        error = path.string() + ": larger than any saved game";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    out.resize(size);
    if (!in || !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
        error = path.string() + ": cannot be read";
        return false;
    }
    return true;
}

// A first screen by file name alone: for "save_file" it lets through "save_file (conflicted
// copy).save" but also "save_file2.save", which OpenJob then drops by the name in its header. The
// length test keeps the name and the suffix from matching the same characters.
bool IsCopyName(const std::string& file, const std::string& name) {
    return file.size() >= name.size() + std::strlen(SUFFIX) && file.compare(0, name.size(), name) == 0 &&
           file.compare(file.size() - std::strlen(SUFFIX), std::string::npos, SUFFIX) == 0;
}

struct OpenAnswer {
    SavedGamesResult result;
    SavedGame game;
};

// Leaves the result Ok with exists false when no usable copy is found, so a missing saved game is
// not an error. Damaged copies only add to the note.
OpenAnswer OpenJob(const fs::path& folder, const std::string& name) {
    OpenAnswer a;
    a.game.name = name;
    const std::string mainName = name + SUFFIX;
    std::error_code ec;
    if (!fs::exists(folder, ec)) return a;  // nothing written yet
    struct Copy {
        std::string file;
        SavedGameFile saved;
    };
    std::vector<Copy> copies;
    // A failing step turns the iterator into the end and leaves ec set, which the check after the
    // loop reports, so a half-read folder is never taken for the full set of copies.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (!IsCopyName(file, name) || !it->is_regular_file(ec)) continue;
        Bytes bytes;
        std::string why;
        if (!ReadWhole(it->path(), bytes, why)) {
            // Without the bytes of the main file there is no revision for a later commit to
            // compare, so the whole open fails; another unreadable copy is just noted.
            if (file == mainName) {
                a.result = SavedGamesResult::Fail(why);
                return a;
            }
            a.game.note += why + "\n";
            continue;
        }
        // Taken from the raw bytes before decoding, so a damaged main file still has a revision
        // and the next commit can replace it without seeing a foreign write.
        if (file == mainName) a.game.revision = Sha256Hex(bytes);
        auto saved = SavedGameFile::Decode(bytes, &why);
        if (!saved) {
            a.game.note += file + ": " + why + ", left aside\n";
            continue;
        }
        if (saved->name != name) continue;  // another saved game whose name starts like this one
        copies.push_back({file, std::move(*saved)});
    }
    if (ec) {
        a.result = SavedGamesResult::Fail(folder.string() + ": " + ec.message());
        return a;
    }
    // The longest played time; on a tie the copy under the proper name, then the newest.
    const Copy* best = nullptr;
    // Tuples compare from left to right: 5000 ms under a conflict name beats 4000 ms under the
    // proper name, while at 5000 ms each the proper name wins. On a full tie the first copy found
    // stays.
    for (const Copy& c : copies) {
        auto rank = [&](const Copy& x) {
            return std::make_tuple(x.saved.metadata.playedTimeMs, x.file == mainName,
                                   x.saved.metadata.modifiedUnixMs);
        };
        if (!best || rank(c) > rank(*best)) best = &c;
    }
    // Holds the winner too when it lies under another name, since the next commit writes the
    // proper file and makes it superfluous. Damaged copies are not listed and so are not deleted.
    for (const Copy& c : copies)
        if (c.file != mainName) a.game.resolved.push_back(c.file);
    if (best) {
        a.game.exists = true;
        a.game.metadata = best->saved.metadata;
        a.game.bytes = best->saved.payload;
    }
    return a;
}

// Reads errno, so it has to be called before another system call can change it.
std::string Errno(const fs::path& path, const char* what) {
    return path.string() + ": cannot " + what + " (" + std::strerror(errno) + ")";
}

// Writes `bytes` to a new file beside `target`, flushes it to the disk, renames it over `target` and
// flushes the folder, so the rename itself survives a power cut.
SavedGamesResult ReplaceFile(const fs::path& target, const Bytes& bytes) {
    static std::atomic<unsigned> counter{0};
    // Being in the target's folder keeps the rename within one file system, where it is atomic.
    // The process id and the counter keep writers apart, and since the name does not end in
    // ".save", a leftover is not taken for a copy.
    const fs::path temp =
        target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return SavedGamesResult::Fail(Errno(temp, "be created"));
    size_t written = 0;
    // write may take less than it is offered: if 600 of 1000 bytes go through, the next round
    // offers the other 400. An interrupted call is simply repeated.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    SavedGamesResult result;
    if (written != bytes.size())
        result = SavedGamesResult::Fail(Errno(temp, "be written"));
    else if (::fsync(fd) != 0)
        result = SavedGamesResult::Fail(Errno(temp, "be flushed to the disk"));
    // The descriptor is closed on every path, but an earlier error is kept, as it names the first
    // cause. The rename waits for flush and close, so the target's name never points at bytes that
    // failed to reach the disk.
    if (::close(fd) != 0 && result.ok()) result = SavedGamesResult::Fail(Errno(temp, "be closed"));
    if (result.ok() && ::rename(temp.c_str(), target.c_str()) != 0)
        result = SavedGamesResult::Fail(Errno(target, "be replaced"));
    if (!result.ok()) {
        ::unlink(temp.c_str());
        return result;
    }
    // The new copy is already in place here, so trouble with the folder does not change the
    // result.
    int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return result;
}

SavedGamesResult CommitJob(const fs::path& folder, const SavedGame& game, const SavedGameFile& file) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return SavedGamesResult::Fail(folder.string() + ": cannot be made (" + ec.message() + ")");
    const fs::path target = folder / (game.name + SUFFIX);
    Bytes current;
    std::string why;
    const bool present = fs::exists(target, ec);
    if (present && !ReadWhole(target, current, why)) return SavedGamesResult::Fail(why);
    // No file gives an empty revision, which equals the one from an open that found none, so a
    // first commit goes straight to writing.
    const std::string revision = present ? Sha256Hex(current) : std::string();
    if (revision != game.revision) {
        // Another writer came in between: the longer played time stays.
        auto theirs = present ? SavedGameFile::Decode(current, nullptr) : std::nullopt;
        // A tie also keeps the stored copy: 60000 ms against 60000 ms is a conflict, while a
        // stored 50000 ms is overwritten. If the file has vanished or cannot be decoded, there is
        // nothing to weigh and the commit goes on.
        if (theirs && theirs->metadata.playedTimeMs >= file.metadata.playedTimeMs)
            return {SavedGamesStatus::Conflict,
                    target.string() + " was written meanwhile with a played time of " +
                        std::to_string(theirs->metadata.playedTimeMs) + " ms against " +
                        std::to_string(file.metadata.playedTimeMs) + " ms; that copy was kept"};
    }
    SavedGamesResult result = ReplaceFile(target, file.Encode());
    if (!result.ok()) return result;
    // Reached only once the new file is in place, so a failed commit deletes no copy. The names
    // are screened again, and one with a slash is skipped to keep the removal inside the folder. A
    // copy that cannot be removed does not fail the commit.
    for (const std::string& other : game.resolved)
        if (IsCopyName(other, game.name) && other.find('/') == std::string::npos)
            fs::remove(folder / other, ec);
    return result;
}

}  // namespace

FolderSavedGames::FolderSavedGames(std::string folder) : folder_(std::move(folder)) {}
FolderSavedGames::~FolderSavedGames() = default;

std::unique_ptr<SavedGames::Task> FolderSavedGames::StartOpen(const std::string& name, OpenDone done) {
    // A local copy, because capturing folder_ directly would capture this and tie the job to the
    // store's lifetime.
    fs::path folder = folder_;
    return std::make_unique<ThreadTask<OpenAnswer>>(
        [folder, name] { return OpenJob(folder, name); },
        [done = std::move(done)](OpenAnswer& a) { done(a.result, std::move(a.game)); });
}

std::unique_ptr<SavedGames::Task> FolderSavedGames::StartCommit(const SavedGame& game, SavedGameFile file,
                                                                CommitDone done) {
    // The game and the file are captured by value as well, so the caller may change or drop its
    // own while the job runs.
    fs::path folder = folder_;
    return std::make_unique<ThreadTask<SavedGamesResult>>(
        [folder, game, file = std::move(file)] { return CommitJob(folder, game, file); },
        [done = std::move(done)](SavedGamesResult& r) { done(r); });
}

}  // namespace engine
