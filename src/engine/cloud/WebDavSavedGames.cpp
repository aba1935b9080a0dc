/*
 * Turns each open or commit into a chain of HTTP calls that advances from Poll(). CallChain owns
 * the call in flight and passes each ended one to Next, which sends the following call or ends the
 * chain. OpenTask needs one GET. CommitTask steps through folder check, upload, conditional move
 * and, after a lost race, a look at the rival copy, with step_ telling which answer has arrived.
 * Both send their first call from the constructor, and the callback runs only in Deliver, after
 * the chain has ended.
 */
#include "engine/cloud/WebDavSavedGames.h"

#include <random>

#include "engine/cloud/WebDavCall.h"
#include "engine/crypto/Bytes.h"

namespace engine {

namespace {

// A saved game file holds its name and metadata besides the payload, so the answer may exceed the
// payload limit by 65536 bytes.
constexpr long MAX_ANSWER_BYTES = static_cast<long>(SavedGameFile::MAX_PAYLOAD_BYTES) + (1L << 16);
constexpr int MAX_MOVE_ATTEMPTS = 4;  // each lost race against a shorter copy costs one more MOVE

bool Success(long status) {
    return status >= 200 && status <= 299;
}

std::string Refusal(const std::string& url, long status, const std::string& user) {
    if (status == 401 || status == 403)
        return url + ": the server refused user \"" + user + "\" (HTTP " + std::to_string(status) + ")";
    return url + ": the server answered HTTP " + std::to_string(status);
}

// Runs the HTTP calls of one request one after another; a subclass says what follows each answer.
class CallChain : public SavedGames::Task {
  public:
    explicit CallChain(const WebDavSettings& settings) : settings_(settings) {}
    bool Poll() override {
        // Loops so that a call sent by Next gets its first poll in the same frame.
        while (!ended_) {
            if (!call_) return ended_;
            if (!call_->Poll()) return false;
            // Taken out of call_ first: Next may Send, which refills call_ and would otherwise
            // destroy the call that Next is still reading.
            std::unique_ptr<WebDavCall> answered = std::move(call_);
            Next(*answered);
        }
        return true;
    }

  protected:
    // Called with each call that has ended; starts the next with Send or ends with End.
    virtual void Next(const WebDavCall& call) = 0;
    virtual void Fail(std::string why) = 0;
    // Can call Fail before it returns, when the call does not start. Callers therefore set their
    // state beforehand and do nothing after it.
    void Send(WebDavRequest request) {
        request.maxAnswerBytes = MAX_ANSWER_BYTES;
        call_ = std::make_unique<WebDavCall>();
        if (!call_->Start(request, settings_.user, settings_.password)) {
            std::string why = call_->error();
            // Cleared before Fail, because CommitTask's Fail may send a DELETE that takes this
            // place.
            call_.reset();
            Fail(why);
        }
    }
    void End() { ended_ = true; }
    std::string FileUrl(const std::string& name) const { return settings_.url + name + ".save"; }

    // Refers to the settings of the WebDavSavedGames that made the task, which must outlive its
    // polling.
    const WebDavSettings& settings_;

  private:
    std::unique_ptr<WebDavCall> call_;
    bool ended_ = false;
};

class OpenTask : public CallChain {
  public:
    OpenTask(const WebDavSettings& settings, std::string name, SavedGames::OpenDone done)
        : CallChain(settings), done_(std::move(done)) {
        game_.name = std::move(name);
        // Sent from the constructor body, where the members exist and a failing Send reaches this
        // class's Fail.
        Send({"GET", FileUrl(game_.name), {}, {}});
    }
    void Deliver() override { done_(result_, std::move(game_)); }

  protected:
    void Fail(std::string why) override {
        result_ = SavedGamesResult::Fail(std::move(why));
        End();
    }
    void Next(const WebDavCall& call) override {
        const std::string url = FileUrl(game_.name);
        if (!call.answered()) return Fail(call.error());
        if (call.status() == 404) return End();  // nothing uploaded yet
        if (!Success(call.status())) return Fail(Refusal(url, call.status(), settings_.user));
        // Kept even when the copy cannot be decoded, so that a later commit replaces exactly this
        // copy instead of expecting an empty place.
        game_.revision = call.etag();
        std::string why;
        auto file = SavedGameFile::Decode(call.body(), &why);
        // A file stored under another game's name is treated like an unreadable one.
        if (file && file->name != game_.name) {
            file.reset();
            why = "it holds another saved game";
        }
        if (!file) {
            // Not a failure: the open succeeds with exists false, and the note tells why.
            game_.note = url + ": " + why + ", left aside\n";
        } else {
            game_.exists = true;
            game_.metadata = file->metadata;
            game_.bytes = std::move(file->payload);
        }
        End();
    }

  private:
    SavedGame game_;
    SavedGamesResult result_;
    SavedGames::OpenDone done_;
};

// Uploads to a temporary name and moves that into place. expected_ holds the ETag the destination
// must still have, or is empty when no copy should be there; tempWritten_ tells whether a
// temporary file is left to delete.
class CommitTask : public CallChain {
  public:
    CommitTask(const WebDavSettings& settings, const SavedGame& game, const SavedGameFile& file,
               SavedGames::CommitDone done)
        : CallChain(settings),
          expected_(game.revision),
          played_(file.metadata.playedTimeMs),
          done_(std::move(done)) {
        finalUrl_ = FileUrl(game.name);
        std::random_device random;
        // Random digits keep two writers' uploads of the same game apart.
        tempUrl_ = finalUrl_ + ".tmp-" + std::to_string(random()) + std::to_string(random());
        bytes_ = file.Encode();
        if (expected_.empty()) {
            // The folder may not exist yet on a first upload.
            step_ = Step::Folder;
            Send({"HEAD", settings.url, {}, {}});
        } else {
            Put();
        }
    }
    void Deliver() override { done_(result_); }

  protected:
    enum class Step { Folder, MakeFolder, Put, Move, Check, Remove };

    void Fail(std::string why) override { Finish(SavedGamesResult::Fail(std::move(why))); }

    void Next(const WebDavCall& call) override {
        if (step_ == Step::Remove) return End();  // the result was settled before the clean-up
        if (!call.answered()) return Finish(SavedGamesResult::Fail(call.error()));
        const long status = call.status();
        switch (step_) {
            case Step::Folder:
                if (status == 404) {
                    step_ = Step::MakeFolder;
                    folders_.push_back(settings_.url);
                    return Send({"MKCOL", settings_.url, {}, {}});
                }
                // Any other answer means the folder is there: servers that list no folders say 403.
                if (status == 401 || status >= 500)
                    return Fail(Refusal(settings_.url, status, settings_.user));
                return Put();
            case Step::MakeFolder:
                return MadeFolder(status);
            case Step::Put:
                if (!Success(status)) return Fail(Refusal(tempUrl_, status, settings_.user));
                // Set only by a successful upload; without it Finish ends at once, with no DELETE.
                tempWritten_ = true;
                return Move();
            case Step::Move:
                if (Success(status)) {
                    // The move used up the temporary file, so nothing is left to remove.
                    tempWritten_ = false;
                    return Finish({});
                }
                // 412 means the condition on the destination did not hold; the copy now there is
                // fetched and compared.
                if (status != 412)
                    return Finish(SavedGamesResult::Fail(Refusal(finalUrl_, status, settings_.user)));
                step_ = Step::Check;
                return Send({"GET", finalUrl_, {}, {}});
            case Step::Check:
                return Judge(call);
            case Step::Remove:
                return End();
        }
    }

  private:
    void Put() {
        step_ = Step::Put;
        Send({"PUT", tempUrl_, {"If-None-Match: *", "Content-Type: application/octet-stream"}, bytes_});
    }
    void Move() {
        // Set before Send: if the MOVE cannot start, Finish switches to Step::Remove, and a later
        // assignment here would undo that.
        step_ = Step::Move;
        ++moves_;
        std::vector<std::string> headers = {"Destination: " + finalUrl_};
        if (expected_.empty()) {
            headers.push_back("Overwrite: F");
        } else {
            headers.push_back("Overwrite: T");
            // The tag goes in with its own quotes, so `"abc"` becomes `(["abc"])`.
            headers.push_back("If: <" + finalUrl_ + "> ([" + expected_ + "])");
        }
        Send({"MOVE", tempUrl_, headers, {}});
    }
    // 409 says the folder above is missing too: make that one first, then come back down.
    void MadeFolder(long status) {
        const std::string& folder = folders_.back();
        if (status == 409 && folders_.size() < 8) {
            const size_t root = folder.find('/', folder.find("://") + 3);  // the server's own "/"
            const size_t cut = folder.rfind('/', folder.size() - 2);
            if (cut != std::string::npos && cut > root) {
                folders_.push_back(folder.substr(0, cut + 1));
                return Send({"MKCOL", folders_.back(), {}, {}});
            }
        }
        // 405 (or 403 from a server that lost the race to mkdir): someone else made it in the meantime.
        // Any other refusal is left to the upload that follows, which says what is wrong.
        if (status == 401) return Fail(Refusal(folder, status, settings_.user));
        // `folder` refers to the element removed here and must not be used from here on.
        folders_.pop_back();
        if (folders_.empty()) return Put();
        Send({"MKCOL", folders_.back(), {}, {}});
    }
    // Another writer replaced the copy since it was opened: the longer played time stays.
    void Judge(const WebDavCall& call) {
        const long status = call.status();
        if (status != 404 && !Success(status))
            return Finish(SavedGamesResult::Fail(Refusal(finalUrl_, status, settings_.user)));
        // Empty for a copy that is gone or cannot be decoded; neither can win, so the move is
        // tried again.
        auto theirs = status == 404 ? std::nullopt : SavedGameFile::Decode(call.body(), nullptr);
        // A tie keeps the other copy: 5000 ms against our 5000 is a conflict, while our 5001 goes
        // on to another MOVE.
        if (theirs && theirs->metadata.playedTimeMs >= played_)
            return Finish({SavedGamesStatus::Conflict,
                           finalUrl_ + " was written meanwhile with a played time of " +
                               std::to_string(theirs->metadata.playedTimeMs) + " ms against " +
                               std::to_string(played_) + " ms; that copy was kept"});
        if (moves_ >= MAX_MOVE_ATTEMPTS)
            return Finish(SavedGamesResult::Fail(finalUrl_ + ": other writers keep replacing it; try again"));
        // The next MOVE is conditional on the copy just judged, so a further writer in between is
        // noticed too. The temporary file is still there and needs no second upload.
        expected_ = status == 404 ? std::string() : call.etag();
        Move();
    }
    // Settles the result, then delays the end of the task until the DELETE of a leftover temporary
    // file has been answered.
    void Finish(SavedGamesResult result) {
        result_ = std::move(result);
        if (!tempWritten_) return End();
        tempWritten_ = false;
        step_ = Step::Remove;
        Send({"DELETE", tempUrl_, {}, {}});
    }

    std::string finalUrl_, tempUrl_, expected_;
    std::vector<std::string> folders_;  // to be made, from the back: outer folders first
    int64_t played_;
    Bytes bytes_;
    Step step_ = Step::Put;
    int moves_ = 0;
    bool tempWritten_ = false;
    SavedGamesResult result_;
    SavedGames::CommitDone done_;
};

}  // namespace

WebDavSavedGames::WebDavSavedGames(WebDavSettings settings)
    : settings_(std::move(settings)), problem_(settings_.Problem()) {
    // Done after Problem() has seen the URL as given: an empty one would become "/" and no longer
    // be reported as unset.
    settings_.url = WebDavSettings::Folder(settings_.url);
}

WebDavSavedGames::~WebDavSavedGames() = default;

std::string WebDavSavedGames::where() const {
    if (!problem_.empty()) return "WebDAV (not set up: " + problem_ + ")";
    return "WebDAV " + settings_.url + (settings_.user.empty() ? "" : " as " + settings_.user);
}

std::unique_ptr<SavedGames::Task> WebDavSavedGames::StartOpen(const std::string& name, OpenDone done) {
    if (!problem_.empty())
        return Answered([problem = problem_, done] { done(SavedGamesResult::Fail(problem), SavedGame{}); });
    return std::make_unique<OpenTask>(settings_, name, std::move(done));
}

std::unique_ptr<SavedGames::Task> WebDavSavedGames::StartCommit(const SavedGame& game, SavedGameFile file,
                                                                CommitDone done) {
    if (!problem_.empty())
        return Answered([problem = problem_, done] { done(SavedGamesResult::Fail(problem)); });
    // The constructor copies or encodes what it needs from `game` and `file`, so neither has to
    // outlive this call.
    return std::make_unique<CommitTask>(settings_, game, file, std::move(done));
}

}  // namespace engine
