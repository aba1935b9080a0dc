#include "tools/content/TextCatalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/data/LocalizationData.h"

namespace content {

namespace fs = std::filesystem;

TextCatalog TextCatalog::Scan(const std::string& folder, ProblemList& problems) {
    TextCatalog catalog;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) {
        problems.Add(folder, {}, {}, "cannot list the language files: " + ec.message());
        return catalog;
    }
    if (files.empty()) problems.Add(folder, {}, {}, "no language files (*.json)");
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string name = path.filename().string();
        auto parsed = game::LocalizationData::Parse(text.str(), name);
        if (!parsed.ok()) {
            problems.AddText(parsed.error);
            continue;
        }
        Language language{name, {}};
        for (const auto& item : parsed.table->items) {
            if (!language.keys.insert(item.key).second) {
                problems.Add(name, {}, item.key, "text identifier occurs twice (the game refuses the file)");
            }
        }
        catalog.languages_.push_back(std::move(language));
    }
    return catalog;
}

std::vector<std::string> TextCatalog::MissingFrom(const std::string& key) const {
    std::vector<std::string> missing;
    for (const Language& language : languages_) {
        if (!language.keys.count(key)) missing.push_back(language.file);
    }
    return missing;
}

}  // namespace content
