#pragma once
// `alleypaw-content check`: every rule over one folder of authored tables.
#include <string>

#include "tools/content/Problem.h"

namespace content {

struct CheckOptions {
    // A built data folder whose art/, sound/ and anim/ hold the assets the tables name; empty: asset
    // names are not checked.
    std::string dataFolder;
    // A folder of language files ("en.json", ...); empty: text identifiers are only checked for being set.
    std::string textFolder;
};

// Reads "<tablesFolder>/<table>.json" for all thirteen tables and returns every problem found.
ProblemList CheckContent(const std::string& tablesFolder, const CheckOptions& options = {});

}  // namespace content
