#pragma once
// Saved games as files in a folder: the preference folder's cloud/ by default, or any folder the
// player points it at, such as one a sync client keeps in step between machines. A saved game is
// `<name>.save` in the SavedGameFile format. A sync client that sees two machines write the same file
// keeps both, renaming one ("save_file (conflicted copy).save", "save_file.sync-conflict-....save"):
// every file whose name starts with the saved game's name, ends in ".save" and whose header carries
// that name is a copy, and the one with the longest played time wins; the next commit removes the
// copies that lost. A commit writes a temporary file, flushes it to the disk and renames it over the
// old copy, so a crash or a full disk leaves the old copy whole. The file work runs on a thread of
// its own; only the answers come back on the main loop.
#include <string>

#include "engine/cloud/SavedGames.h"

namespace engine {

class FolderSavedGames : public SavedGames {
  public:
    // `folder` is made, with its parents, by the first commit.
    explicit FolderSavedGames(std::string folder);
    ~FolderSavedGames() override;

    std::string where() const override { return "folder " + folder_; }
    const std::string& folder() const { return folder_; }

  protected:
    std::unique_ptr<Task> StartOpen(const std::string& name, OpenDone done) override;
    std::unique_ptr<Task> StartCommit(const SavedGame& game, SavedGameFile file, CommitDone done) override;

  private:
    std::string folder_;
};

}  // namespace engine
