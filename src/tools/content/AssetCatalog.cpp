/*
 * Reads a data folder once into lookup tables of names, which the content rules then query without
 * touching the disk again. Scan takes the lists from the game's readers, files them by name and
 * reports clashes as it goes; the lookups and ReportUnshippedPictures only read the result. A
 * reader's error clears complete_, but what was gathered up to then is still filed.
 */
#include "tools/content/AssetCatalog.h"

#include <algorithm>
#include <vector>

#include "game/data/GameData.h"

namespace content {

namespace {

// Files `name` into `names`; a second file of the same name is the load failure the game would hit.
void File(std::unordered_set<std::string>& names, const std::string& name, const std::string& path,
          const std::string& folder, ProblemList& problems) {
    // The insert fails when the name is already there; the first file keeps its place and the scan
    // goes on, so later clashes are reported too.
    if (!names.insert(name).second) {
        problems.Add(folder, {}, {}, "asset \"" + name + "\" occurs twice (again: " + path + ")");
    }
}

}  // namespace

AssetCatalog AssetCatalog::Scan(const std::string& dataFolder, ProblemList& problems) {
    AssetCatalog catalog;
    catalog.folder_ = dataFolder;
    std::vector<game::SpritePtr> sprites;
    std::vector<game::AudioClipPtr> clips;
    std::vector<game::AnimatorControllerPtr> controllers;
    std::string error = game::GameData::CollectAssets(dataFolder, sprites, clips, controllers);
    if (!error.empty()) problems.AddText(error);
    catalog.complete_ = error.empty();
    for (const auto& p : sprites) File(catalog.pictures_, p->name(), p->path(), dataFolder, problems);
    for (const auto& c : clips) File(catalog.sounds_, c->name(), c->path(), dataFolder, problems);
    std::unordered_set<std::string> controllerNames;
    // Controllers need their own set of names because the map stores objects; on a clash
    // try_emplace keeps the first one, in line with the problem reported.
    for (const auto& c : controllers) {
        File(controllerNames, c->name(), c->path(), dataFolder, problems);
        catalog.controllers_.try_emplace(c->name(), c);
    }
    std::string stageError;
    for (game::CutSceneFile& stage : game::CutSceneFile::LoadFolder(dataFolder, stageError))
        catalog.cutSceneStages_.try_emplace(stage.name, std::move(stage));
    // Tested after the loop, since LoadFolder sets the error but may still have returned stages
    // worth filing.
    if (!stageError.empty()) {
        problems.AddText(stageError);
        catalog.complete_ = false;
    }
    return catalog;
}

const engine::AnimatorController* AssetCatalog::Controller(const std::string& name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second.get();
}

}  // namespace content

namespace content {

// The pointer aims into the map's own element, so it must not be used after the catalogue is gone.
const game::CutSceneFile* AssetCatalog::CutSceneStage(const std::string& name) const {
    auto it = cutSceneStages_.find(name);
    return it == cutSceneStages_.end() ? nullptr : &it->second;
}

}  // namespace content

namespace content {

// Does not test complete() itself: after a stopped scan, a picture that was not reached could be
// listed as missing.
void AssetCatalog::ReportUnshippedPictures(ProblemList& problems) const {
    // Sorted by file, so a report reads the same on every run whatever the maps' order.
    std::vector<std::pair<std::string, std::string>> missing;
    for (const auto& [name, controller] : controllers_)
        for (const std::string& picture : controller->pictureNames())
            if (!picture.empty() && !HasPicture(picture))
                missing.emplace_back("anim/" + name + ".json", picture);
    for (const auto& [name, stage] : cutSceneStages_)
        for (const std::string& picture : stage.PictureNames())
            if (!HasPicture(picture)) missing.emplace_back("cutscenes/" + name + ".json", picture);
    std::sort(missing.begin(), missing.end());
    // Only neighbours are compared, so this needs the sort above. A stage naming the absent "roof"
    // twice gives two equal pairs and, after this, one problem.
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    for (const auto& [file, picture] : missing)
        problems.Add(file, {}, {}, "shows picture \"" + picture + "\", which is not in " + folder_ + "/art");
}

}  // namespace content
