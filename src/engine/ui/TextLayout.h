#pragma once
// Breaks text into lines and measures it, in output pixels. The window and the headless build run
// exactly this code, so sizes, wrapping and preferred heights agree; only rasterising is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.h"

namespace engine::ui {

struct TextLine {
    std::string text;  // UTF-8, without the break's trailing spaces
    int width = 0;     // pixels
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    int width = 0;       // widest line, pixels
    int height = 0;      // lines × line step, pixels
    float lineStep = 0;  // distance between line tops, pixels (line skip × spacing)
};

class TextLayout {
  public:
    // `wrapWidth` <= 0: lines break only at '\n'. Otherwise greedy breaking at spaces and between CJK
    // characters, where no line starts with closing punctuation, a small kana or an iteration mark and
    // none ends with an opening bracket; a single word wider than the line is broken between code points.
    static TextLayoutResult Layout(FontLibrary& fonts, FontId font, int pixelSize, std::string_view text,
                                   int wrapWidth, float lineSpacing);
    // Whether a line may break before this code point when it follows another one (CJK rules).
    static bool BreakableBetween(char32_t before, char32_t after);
};

}  // namespace engine::ui
