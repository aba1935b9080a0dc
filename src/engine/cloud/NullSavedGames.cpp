/*
 * Answers each open and commit with a failure carrying the stored reason, handed to the caller's
 * callback through a task.
 */
#include "engine/cloud/NullSavedGames.h"

namespace engine {

std::unique_ptr<SavedGames::Task> NullSavedGames::StartOpen(const std::string&, OpenDone done) {
    // The closure holds its own copy of the reason, so it does not need this store.
    return Answered(
        [done = std::move(done), why = reason_] { done(SavedGamesResult::Fail(why), SavedGame{}); });
}

std::unique_ptr<SavedGames::Task> NullSavedGames::StartCommit(const SavedGame&, SavedGameFile,
                                                              CommitDone done) {
    return Answered([done = std::move(done), why = reason_] { done(SavedGamesResult::Fail(why)); });
}

}  // namespace engine
