#pragma once
// Saved games on any WebDAV server (a home NAS, a hosted file cloud), reached through libcurl's multi
// interface and polled each frame. A saved game is `<folder URL><name>.save` in the SavedGameFile
// format. Open reads it (GET; 404 is "none yet"). A commit never writes over the copy in place: it
// uploads to a temporary name (PUT with If-None-Match: *, making the folder with MKCOL when a HEAD
// finds none), then MOVEs that over the copy, on the condition that the copy is still the one Open
// saw: its ETag in the destination's If header, or Overwrite: F when there was none (If-Match on a
// MOVE would test the temporary file, not the destination). When the condition fails another writer
// came in between: the copy with the longer played time stays, and the loser's temporary file is
// removed. The password stays in the settings and libcurl; errors name URLs and HTTP statuses only.
#include <string>

#include "engine/cloud/SavedGames.h"
#include "engine/cloud/WebDavSettings.h"

namespace engine {

class WebDavSavedGames : public SavedGames {
  public:
    // Settings that fail WebDavSettings::Problem() make every request fail with that reason.
    explicit WebDavSavedGames(WebDavSettings settings);
    ~WebDavSavedGames() override;

    std::string where() const override;

  protected:
    std::unique_ptr<Task> StartOpen(const std::string& name, OpenDone done) override;
    std::unique_ptr<Task> StartCommit(const SavedGame& game, SavedGameFile file, CommitDone done) override;

  private:
    WebDavSettings settings_;
    std::string problem_;
};

}  // namespace engine
