#pragma once
// Finding the read-only game data folder.
#include <optional>
#include <string>
#include <vector>

namespace app {

// The folder to read data from: `requested` when given (it must be there), else the first of
// `fallbacks` that exists. Returns the path with a trailing '/'; none with `error` naming the folder
// (or the places looked in) and what is wrong.
std::optional<std::string> ResolveDataFolder(const std::string& requested,
                                             const std::vector<std::string>& fallbacks, std::string* error);

// Where a build or an install keeps its data, for an executable in `exeFolder`: data/ beside it (the
// build tree), then <prefix>/share/alleypaw relative to it, then the configured install prefix.
std::vector<std::string> DefaultDataFolders(const std::string& exeFolder);

// True when the script file can be opened for reading; false with `error` naming it and why not.
bool CheckReadableFile(const std::string& path, std::string* error);

}  // namespace app
