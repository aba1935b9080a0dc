#pragma once
// The text identifiers of the seven language files the game loads ("ko.json", "en.json", ...) in one
// folder, so the content check can tell which identifier a table names that some language lacks.
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/content/Problem.h"

namespace content {

class TextCatalog {
  public:
    // Reads the language files of `folder`; a missing one, one the game could not load, and a text whose
    // plural groups do not suit its language's plural forms (PluralText::Check) are reported.
    static TextCatalog Scan(const std::string& folder, ProblemList& problems);

    // The files that have no text under `key`; empty when every language read has it.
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
