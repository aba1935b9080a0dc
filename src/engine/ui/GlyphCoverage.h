#pragma once
// Checks that a language's font can draw every character its strings use, so a missing glyph is a
// failed check at build time and never a box on a player's screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.h"

namespace engine::ui {

struct GlyphProblem {
    std::string where;  // file and text identifier (or the file alone when it cannot be read)
    char32_t codePoint = 0;
    std::string message;  // names the file, the identifier, the font and the character
};

class GlyphCoverage {
  public:
    // The file names (without ".json") of the languages the game ships; "ja" is accepted as well.
    static const std::vector<std::string>& LanguageCodes();

    // Every code point of `text` that `font` lacks, each once, with `where` in the message.
    static std::vector<GlyphProblem> Check(FontLibrary& fonts, FontId font, std::string_view where,
                                           std::string_view text);
    // A language file checked against the font of `lang`. Records of the form {"key": K, "value": V}
    // are named by K; other strings by their JSON path (nested objects and arrays are walked).
    // Unreadable or invalid JSON is one problem naming the file.
    static std::vector<GlyphProblem> CheckFile(FontLibrary& fonts, const std::string& path,
                                               std::string_view lang);
    // Every language file of LanguageCodes() found in `dir`, each against its language's font.
    // `checked` (may be null) receives the paths that were there.
    static std::vector<GlyphProblem> CheckFolder(FontLibrary& fonts, const std::string& dir,
                                                 std::vector<std::string>* checked);
};

}  // namespace engine::ui
