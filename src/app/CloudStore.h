#pragma once
// Which store the game's cloud copy goes to, read from the preference folder's cloud settings file
// (CLOUD_SETTINGS_FILE), so a player picks the backend without a build of their own:
//   absent                                   -> the folder <preference folder>/cloud/
//   {"backend": "folder", "folder": "/path"} -> that folder (one a sync client keeps, say); no
//                                               "folder": the default one
//   {"backend": "webdav", "settings": "/p"}  -> a WebDAV server, its URL, user and password read from
//                                               that file (default: WEBDAV_SETTINGS_FILE beside it)
// A settings file that cannot be used gives a store that fails every request with the reason, so the
// cloud window says what is wrong instead of writing somewhere the player did not choose.
#include <memory>
#include <string>

namespace engine {
class SavedGames;
}

namespace app {

inline constexpr const char* CLOUD_SETTINGS_FILE = "cloud.json";
inline constexpr const char* WEBDAV_SETTINGS_FILE = "webdav.json";
inline constexpr const char* CLOUD_FOLDER = "cloud";

// Never null. `preferencePath` "" (tests, tools): a store that reaches nowhere.
std::unique_ptr<engine::SavedGames> OpenSavedGames(const std::string& preferencePath);

}  // namespace app
