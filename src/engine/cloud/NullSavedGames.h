#pragma once
// A store that holds nothing and reaches nowhere: every request fails with the reason it was made
// with ("no preference folder in this run", a settings file that cannot be used). Runs without a
// preference folder get it, so the game's cloud window always has a store to ask and always answers.
#include <string>

#include "engine/cloud/SavedGames.h"

namespace engine {

class NullSavedGames : public SavedGames {
  public:
    explicit NullSavedGames(std::string reason) : reason_(std::move(reason)) {}

    std::string where() const override { return "none (" + reason_ + ")"; }

  protected:
    std::unique_ptr<Task> StartOpen(const std::string& name, OpenDone done) override;
    std::unique_ptr<Task> StartCommit(const SavedGame& game, SavedGameFile file, CommitDone done) override;

  private:
    std::string reason_;
};

}  // namespace engine
