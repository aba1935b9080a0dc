/*
 * Loads the language files into sets of text identifiers, one set per language, which MissingFrom
 * then searches. Scan is the way in: it reports faults as it reads and keeps only the files that
 * parsed.
 */
#include "tools/content/TextCatalog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/data/LocalizationData.h"
#include "game/data/PluralText.h"

namespace content {

namespace fs = std::filesystem;

TextCatalog TextCatalog::Scan(const std::string& folder, ProblemList& problems) {
    TextCatalog catalog;
    // The files the game can load, one per language it offers; a data folder holds other JSON too.
    for (const char* name : {"ko.json", "en.json", "jp.json", "es.json", "pt.json", "ru.json", "fr.json"}) {
        const fs::path path = fs::path(folder) / name;
        // Binary mode hands the parser the bytes as they are stored, with no line-ending
        // translation.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problems.Add(name, {}, {}, "missing or unreadable (looked for " + path.string() + ")");
            // A language skipped here never enters languages_, so MissingFrom does not name it
            // again for each identifier.
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = game::LocalizationData::Parse(text.str(), name);
        if (!parsed.ok()) {
            problems.AddText(parsed.error);
            continue;
        }
        Language language{name, {}};
        const game::PluralRule plurals = game::PluralRule::ForLanguage(name);
        for (const auto& item : parsed.table->items) {
            // A repeat is reported but its text still goes through the plural check below, so
            // faults in either copy show up.
            if (!language.keys.insert(item.key).second) {
                problems.Add(name, {}, item.key, "text identifier occurs twice (the game refuses the file)");
            }
            for (std::string& fault : game::PluralText::Check(item.value, plurals))
                problems.Add(name, {}, item.key, std::move(fault));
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
