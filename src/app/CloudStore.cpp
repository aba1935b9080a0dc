/*
 * Chooses a saved-games store from the preference folder and the JSON settings in it. A missing
 * settings file selects the default folder store, while one that cannot be used selects a
 * NullSavedGames built by Nowhere() with the reason. Errors thus travel inside the returned store,
 * so a caller has no null to test for.
 */
#include "app/CloudStore.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/cloud/FolderSavedGames.h"
#include "engine/cloud/NullSavedGames.h"
#include "engine/cloud/WebDavSavedGames.h"
#include "engine/cloud/WebDavSettings.h"

namespace app {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<engine::SavedGames> Nowhere(std::string why) {
    return std::make_unique<engine::NullSavedGames>(std::move(why));
}

}  // namespace

std::unique_ptr<engine::SavedGames> OpenSavedGames(const std::string& preferencePath) {
    if (preferencePath.empty()) return Nowhere("no preference folder in this run");
    const fs::path folder(preferencePath);
    const fs::path settingsPath = folder / CLOUD_SETTINGS_FILE;
    const std::string defaultFolder = (folder / CLOUD_FOLDER).string();
    std::error_code ec;
    // With an error_code, exists() answers false instead of throwing, so a path that cannot be
    // examined also leads to the default folder.
    if (!fs::exists(settingsPath, ec)) return std::make_unique<engine::FolderSavedGames>(defaultFolder);

    std::ifstream in(settingsPath);
    // Exceptions are off: an unreadable or malformed file gives a discarded value, which the
    // is_object() test below turns down along with arrays and plain values.
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    const std::string name = settingsPath.string();
    if (!settings.is_object()) return Nowhere(name + ": not a JSON object");
    const std::string backend = settings.value("backend", std::string("folder"));
    if (backend == "folder") {
        // A missing "folder" becomes null here, so {"backend": "folder"} and {"backend": "folder",
        // "folder": null} both pick the default.
        const nlohmann::json& chosen = settings.contains("folder") ? settings["folder"] : nlohmann::json();
        if (chosen.is_null()) return std::make_unique<engine::FolderSavedGames>(defaultFolder);
        if (!chosen.is_string() || chosen.get<std::string>().empty())
            return Nowhere(name + ": folder: not a folder's path");
        return std::make_unique<engine::FolderSavedGames>(chosen.get<std::string>());
    }
    if (backend == "webdav") {
        std::string path = (folder / WEBDAV_SETTINGS_FILE).string();
        if (settings.contains("settings")) {
            // Unlike "folder" above, an explicit null is refused here; only leaving the key out
            // gives the default file.
            if (!settings["settings"].is_string()) return Nowhere(name + ": settings: not a file's path");
            path = settings["settings"].get<std::string>();
        }
        std::string error;
        std::optional<engine::WebDavSettings> webdav = engine::WebDavSettings::Load(path, &error);
        if (!webdav) return Nowhere(error);
        return std::make_unique<engine::WebDavSavedGames>(std::move(*webdav));
    }
    return Nowhere(name + ": backend: \"" + backend + "\" is neither \"folder\" nor \"webdav\"");
}

}  // namespace app
