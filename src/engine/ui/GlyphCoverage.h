#pragma once
// Checks that a language's font can draw every character its strings use, so a missing glyph is a
// failed check at build time and never a box on a player's screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.h"

namespace engine::ui {

struct GlyphProblem {
    std::string where;  // the string's identifier (or the file when it cannot be read)
    char32_t codePoint = 0;
    std::string message;
};

class GlyphCoverage {
public:
    // Every code point of `text` that `font` lacks, each once, with `where` in the message.
    static std::vector<GlyphProblem> Check(FontLibrary& fonts, FontId font, std::string_view where, std::string_view text);
    // A language file (a JSON object of identifier → string; nested objects and arrays are walked)
    // checked against the font of `lang`. Unreadable or invalid JSON is one problem naming the file.
    static std::vector<GlyphProblem> CheckFile(FontLibrary& fonts, const std::string& path, std::string_view lang);
};

}  // namespace engine::ui
