#pragma once
// The seven language files side by side, as a player of each would meet them: a text one language
// lacks (the game would show "Localized text not found"), and a text a language left as another
// language's copy. A copy is a value identical to an earlier language's under the same identifier that
// has letters in it (numbers, placeholders and marks read the same everywhere) and that the allow-list
// does not name.
#include <set>
#include <string>

#include "tools/content/Problem.h"

namespace content {

// What may read the same in two languages: identifiers that do so by design (each language's own
// name in the settings' list) and values the languages share (the characters' names, "OK", words
// Spanish and Portuguese spell alike). Read from {"keys": [...], "values": [...]}.
struct SameTextAllowList {
    std::set<std::string> keys;
    std::set<std::string> values;

    // An unreadable or malformed file is a problem naming it; the list is then empty.
    static SameTextAllowList Load(const std::string& path, ProblemList& problems);
};

class TextSweep {
  public:
    // Reads the language files of `folder` ("ko.json", "en.json", "jp.json", ...) and reports every
    // missing text and every copy, each naming the file, the identifier and the language copied.
    static void Check(const std::string& folder, const SameTextAllowList& allowed, ProblemList& problems);
};

}  // namespace content
