#pragma once
// The asset names of a data folder, as the game will file them: pictures below art/, sounds below
// sound/ and animation controllers below anim/, each under its file name without extension, and the
// cut-scene stages of cutscenes/. Found by the game's own readers, so a file the game cannot open is a
// problem here too.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/AnimatorController.h"
#include "game/cutscene/CutSceneFile.h"
#include "tools/content/Problem.h"

namespace content {

class AssetCatalog {
  public:
    // Scans `dataFolder`. A file that cannot be opened, or a name used twice within one kind (the game
    // refuses to start on either), is reported; after a failed scan complete() is false.
    static AssetCatalog Scan(const std::string& dataFolder, ProblemList& problems);

    // False when the scan stopped early: names it did not reach would read as missing.
    bool complete() const { return complete_; }
    const std::string& folder() const { return folder_; }
    bool HasPicture(const std::string& name) const { return pictures_.count(name) != 0; }
    bool HasSound(const std::string& name) const { return sounds_.count(name) != 0; }
    // The controller filed under `name`; null when there is none.
    const engine::AnimatorController* Controller(const std::string& name) const;
    // The cut-scene stage filed under `name`; null when there is none.
    const game::CutSceneFile* CutSceneStage(const std::string& name) const;
    // Every picture an animation controller or a cut-scene stage of the folder shows that the folder
    // lacks, named with the file that shows it, whether or not a table reaches that file.
    void ReportUnshippedPictures(ProblemList& problems) const;

  private:
    std::string folder_;
    bool complete_ = false;
    std::unordered_set<std::string> pictures_;
    std::unordered_set<std::string> sounds_;
    std::unordered_map<std::string, std::shared_ptr<const engine::AnimatorController>> controllers_;
    std::unordered_map<std::string, game::CutSceneFile> cutSceneStages_;
};

}  // namespace content
