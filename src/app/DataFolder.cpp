/*
 * Probes paths before the game reads from them, and reports trouble as text through an optional
 * `error` pointer. DefaultDataFolders() builds the candidates that ResolveDataFolder() can take as
 * fallbacks, and Problem() judges a folder by really opening it for listing. The filesystem calls
 * here take an error_code or a known status, so a bad path gives a message, not an exception.
 */
#include "app/DataFolder.h"

#include <filesystem>
#include <fstream>

#ifndef ALLEYPAW_INSTALL_DATADIR
#define ALLEYPAW_INSTALL_DATADIR "/usr/local/share/alleypaw"
#endif

namespace fs = std::filesystem;

namespace app {

namespace {

// "" when the folder can be listed, else what is wrong with it.
std::string Problem(const std::string& path) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return "does not exist";
    if (!fs::is_directory(st)) return "is not a folder";
    // Opening the iterator is what tests permission: a folder without read rights still passes the
    // two checks above.
    fs::directory_iterator it(path, ec);
    if (ec) return "cannot be read (" + ec.message() + ")";
    return {};
}

std::string WithSlash(std::string p) {
    // An empty path stays empty; a slash added to it would name the filesystem root.
    if (!p.empty() && p.back() != '/') p.push_back('/');
    return p;
}

}  // namespace

std::optional<std::string> ResolveDataFolder(const std::string& requested,
                                             const std::vector<std::string>& fallbacks, std::string* error) {
    // An explicit request never falls through to the fallbacks, so a mistyped folder is reported
    // instead of other data being loaded silently.
    if (!requested.empty()) {
        std::string why = Problem(requested);
        if (why.empty()) return WithSlash(requested);
        if (error) *error = "data folder " + requested + " " + why;
        return std::nullopt;
    }
    std::string tried;
    for (const auto& f : fallbacks) {
        if (Problem(f).empty()) return WithSlash(f);
        // Collects the rejected places for the message: "a" then "b" gives "a, b".
        tried += (tried.empty() ? "" : ", ") + f;
    }
    if (error)
        *error = "no data folder found (looked in " + (tried.empty() ? std::string("nowhere") : tried) +
                 "); build the content or pass --data DIR";
    return std::nullopt;
}

std::vector<std::string> DefaultDataFolders(const std::string& exeFolder) {
    std::vector<std::string> out;
    if (!exeFolder.empty()) {
        out.push_back(WithSlash(exeFolder) + "data");
        out.push_back(WithSlash(exeFolder) + "../share/alleypaw");
    }
    out.push_back(ALLEYPAW_INSTALL_DATADIR);
    return out;
}

bool CheckReadableFile(const std::string& path, std::string* error) {
    std::error_code ec;
    // Tested before opening, because on Linux opening a folder as a stream can succeed and only
    // the reads fail.
    if (fs::is_directory(path, ec)) {
        if (error) *error = "script " + path + " is a folder, not a file";
        return false;
    }
    std::ifstream f(path);
    if (!f) {
        if (error) *error = "script " + path + (fs::exists(path, ec) ? " cannot be read" : " does not exist");
        return false;
    }
    return true;
}

}  // namespace app
