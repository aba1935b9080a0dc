#pragma once
// Where the WebDAV saved games live and who may write them: the folder's URL, the user and the
// password. They come from a JSON settings file ({"url": ..., "user": ..., "password": ...}) that only
// its owner may read, and any of the three may come from the environment instead
// (ALLEYPAW_WEBDAV_URL, ALLEYPAW_WEBDAV_USER, ALLEYPAW_WEBDAV_PASSWORD), which wins over the file.
// The password is held here and handed to libcurl, nowhere else: no message, log or description
// ever carries it.
#include <optional>
#include <string>

namespace engine {

struct WebDavSettings {
    std::string url;  // the folder, ending in '/'; https, or http to this machine only
    std::string user;
    std::string password;

    // From `path` (empty: the environment only), then the environment. Nullopt with `error` when the
    // file cannot be read, is readable or writable by other users, is not JSON, or the result fails
    // Problem().
    static std::optional<WebDavSettings> Load(const std::string& path, std::string* error);
    // Why these settings cannot be used (no URL, a scheme other than https, plain http to another
    // machine, a user or password inside the URL); empty when they can.
    std::string Problem() const;
    // The URL with a trailing '/'.
    static std::string Folder(std::string url);
};

}  // namespace engine
