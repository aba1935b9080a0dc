/*
 * Queues requests to the store and runs them one after another. Each public call pushes a start
 * function; Poll() takes the front one, has it build a Task, polls that task over as many frames
 * as it needs and then delivers its answer. Requests that need no store, such as a read or a
 * rejected name, pass through the same queue as ready-made tasks, so answers keep the order of the
 * calls. StartOpen and StartCommit are reached only with a name that passed ValidName.
 */
#include "engine/cloud/SavedGames.h"

#include <chrono>

namespace engine {

namespace {

class AnsweredTask : public SavedGames::Task {
  public:
    explicit AnsweredTask(std::function<void()> deliver) : deliver_(std::move(deliver)) {}
    bool Poll() override { return true; }
    void Deliver() override { deliver_(); }

  private:
    std::function<void()> deliver_;
};

}  // namespace

SavedGames::~SavedGames() = default;

std::unique_ptr<SavedGames::Task> SavedGames::Answered(std::function<void()> deliver) {
    return std::make_unique<AnsweredTask>(std::move(deliver));
}

// WebDavSavedGames puts the name into a URL unescaped, so separators, dots and non-ASCII bytes are
// refused: "slot_1" passes, "a/b" and "a.b" do not.
bool SavedGames::ValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

void SavedGames::Enqueue(std::function<std::unique_ptr<Task>()> start) {
    queue_.push_back(std::move(start));
}

void SavedGames::Open(const std::string& name, OpenDone done) {
    Enqueue([this, name, done = std::move(done)]() mutable -> std::unique_ptr<Task> {
        if (!ValidName(name))
            return Answered([name, done] {
                done(SavedGamesResult::Fail("\"" + name + "\" is not a saved game's name"), SavedGame{});
            });
        return StartOpen(name, std::move(done));
    });
}

void SavedGames::Commit(const SavedGame& game, Bytes bytes, const SavedGameUpdate& update, CommitDone done) {
    SavedGameFile file;
    file.name = game.name;
    file.metadata.description = update.description;
    file.metadata.playedTimeMs = update.playedTimeMs;
    file.payload = std::move(bytes);
    // The queue owns copies of `game` and the file until the write starts, so the caller may drop
    // its own. The start function runs once, which lets it move its captures out.
    Enqueue([this, game, file = std::move(file), done = std::move(done)]() mutable -> std::unique_ptr<Task> {
        std::string problem =
            ValidName(game.name) ? file.CheckForWrite() : "open the saved game before a commit";
        if (!problem.empty())
            return Answered([problem, done] { done(SavedGamesResult::Fail("cannot commit: " + problem)); });
        // Stamped when the write starts, not when it was asked for: a queued commit lands later.
        file.metadata.modifiedUnixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count();
        return StartCommit(game, std::move(file), std::move(done));
    });
}

void SavedGames::Read(const SavedGame& game, ReadDone done) {
    // Copies the bytes now, so later changes to `game` do not alter the answer.
    Enqueue([bytes = game.bytes, done = std::move(done)]() mutable {
        return Answered(
            [bytes = std::move(bytes), done = std::move(done)] { done(SavedGamesResult{}, bytes); });
    });
}

void SavedGames::Poll() {
    if (!current_) {
        if (queue_.empty()) return;
        auto start = std::move(queue_.front());
        queue_.pop_front();
        // Must return a task, since it is used unchecked below. One from Answered is delivered
        // within this same Poll().
        current_ = start();
    }
    if (!current_->Poll()) return;
    // Off the queue before the callback runs, so the callback may make the next request at once.
    std::unique_ptr<Task> ended = std::move(current_);
    ended->Deliver();
}

}  // namespace engine
