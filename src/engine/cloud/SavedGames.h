#pragma once
// The player's saved games in some store outside the device's preference file, reached by name:
// open one (when the store holds several copies, the one with the longest played time wins), read
// its bytes, commit new bytes with their metadata. Every call answers through its callback from
// Poll(), which the Runtime runs at the start of each frame (the store is added as a system), so the
// game's steps always run on the main loop; no call ever answers from inside itself, and none blocks
// a frame. Requests run one at a time, in the order they were made. Backends: FolderSavedGames,
// WebDavSavedGames.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/cloud/SavedGame.h"
#include "engine/cloud/SavedGameFile.h"
#include "engine/core/System.h"

namespace engine {

class SavedGames : public System {
  public:
    using OpenDone = std::function<void(const SavedGamesResult&, SavedGame)>;
    using CommitDone = std::function<void(const SavedGamesResult&)>;
    using ReadDone = std::function<void(const SavedGamesResult&, Bytes)>;

    ~SavedGames() override;

    // Finds the saved game `name` (letters, digits, '_' and '-'); a name never written opens fine,
    // with exists false. Fails when the store cannot be reached or read.
    void Open(const std::string& name, OpenDone done);
    // Replaces the saved game `game` came from with `bytes`, stamping the modification time. Conflict
    // when another writer replaced it since `game` was opened with a copy of a played time at least
    // `update.playedTimeMs` (that copy stays); when ours is longer, ours replaces it. Open again
    // before a second commit: `game` describes the copy this commit replaced.
    void Commit(const SavedGame& game, Bytes bytes, const SavedGameUpdate& update, CommitDone done);
    // The bytes of the copy `game` was opened on; empty when there was none.
    void Read(const SavedGame& game, ReadDone done);

    // Advances the running request; answers it when it has ended.
    void Poll();
    void BeginFrame() override { Poll(); }
    bool busy() const { return current_ != nullptr || !queue_.empty(); }

    // The backend and where it keeps the saved games, for the player ("folder /home/...",
    // "WebDAV https://..."); never holds a password.
    virtual std::string where() const = 0;

    static bool ValidName(const std::string& name);

    // One request as a backend runs it, started when it reaches the front of the queue.
    class Task {
      public:
        virtual ~Task() = default;
        // Makes what progress it can without waiting; true once it has ended.
        virtual bool Poll() = 0;
        // Calls the request's callback; run once, after Poll() said true.
        virtual void Deliver() = 0;
    };

  protected:
    virtual std::unique_ptr<Task> StartOpen(const std::string& name, OpenDone done) = 0;
    // `file` is checked for writing and stamped; `game` is what the caller opened.
    virtual std::unique_ptr<Task> StartCommit(const SavedGame& game, SavedGameFile file, CommitDone done) = 0;
    // A request that has already ended, answered on the next poll like any other.
    static std::unique_ptr<Task> Answered(std::function<void()> deliver);

  private:
    void Enqueue(std::function<std::unique_ptr<Task>()> start);
    std::deque<std::function<std::unique_ptr<Task>()>> queue_;
    std::unique_ptr<Task> current_;
};

}  // namespace engine
