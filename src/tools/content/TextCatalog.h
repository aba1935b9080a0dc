#pragma once
// The text identifiers of the language files in one folder ("ko.json", "en.json", ...), so the content
// check can tell which identifier a table names that some language lacks.
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/content/Problem.h"

namespace content {

class TextCatalog {
  public:
    // Reads every "*.json" of `folder` as a language file; a file the game could not load is reported.
    static TextCatalog Scan(const std::string& folder, ProblemList& problems);

    // The files (sorted) that have no text under `key`; empty when every language has it.
    std::vector<std::string> MissingFrom(const std::string& key) const;
    size_t languageCount() const { return languages_.size(); }

  private:
    struct Language {
        std::string file;
        std::unordered_set<std::string> keys;
    };
    std::vector<Language> languages_;
};

}  // namespace content
