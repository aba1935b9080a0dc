#pragma once
// `alleypaw-content check`: every rule over one folder of authored tables.
#include <string>
#include <utility>

#include "tools/content/Problem.h"

namespace content {

struct CheckOptions {
    // In this order; the later ones may be left out.
    CheckOptions(std::string data = {}, std::string text = {}, std::string map = {})
        : dataFolder(std::move(data)), textFolder(std::move(text)), mapFile(std::move(map)) {}

    // A built data folder whose art/, sound/ and anim/ hold the assets the tables name; empty: asset
    // names are not checked.
    std::string dataFolder;
    // A folder of language files ("en.json", ...); empty: text identifiers are only checked for being set.
    std::string textFolder;
    // A Tiled town map (.tmj) whose ground every town position of the tables must stand on, off its
    // walls; empty: positions are not checked.
    std::string mapFile;
};

// Reads "<tablesFolder>/<table>.json" for all thirteen tables and returns every problem found.
ProblemList CheckContent(const std::string& tablesFolder, const CheckOptions& options = {});

}  // namespace content
