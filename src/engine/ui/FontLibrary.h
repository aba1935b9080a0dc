#pragma once
// The game's fonts, opened through SDL2_ttf at whatever pixel size the output needs, and the language
// → font table. One library per process (fonts are shared by every canvas); it works headless too, so
// tests measure text exactly as the window does.
//
// Noto Sans CJK Regular is a collection: checked with TTF_FontFaceFamilyName, face 0 is
// "Noto Sans CJK JP" and face 1 "Noto Sans CJK KR" (2 SC, 3 TC, 4 HK, 5–9 the Mono variants).
// JP also carries Latin, Cyrillic and the Han characters of the ending label.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine::ui {

using FontId = int;  // index into the library; kInvalidFont when none

inline constexpr FontId kInvalidFont = -1;

struct FontFace {
    std::string name;  // for messages and tests ("NotoSansCJK-KR")
    std::string path;
    int faceIndex = 0;  // face inside a .ttc collection
};

struct FontMetrics {
    int ascent = 0, descent = 0;  // pixels; descent is negative
    int lineSkip = 0;             // recommended distance between baselines
};

class FontLibrary {
  public:
    // The process-wide library, with the game's faces registered (opened lazily):
    // "ko" → Noto KR, "jp" (or "ja") "en" "es" "pt" "fr" (and anything unknown) → Noto JP, "ru" → DejaVu
    // Sans.
    static FontLibrary& Default();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FontId Add(FontFace face);
    const FontFace& face(FontId id) const { return faces_[size_t(id)]; }
    size_t fontCount() const { return faces_.size(); }
    void SetLanguageFont(std::string lang, FontId id) { byLanguage_[std::move(lang)] = id; }
    // The font for a language code; the fallback font for codes with no entry.
    FontId ForLanguage(std::string_view lang) const;
    FontId fallback() const { return fallback_; }

    // Opens the face (at a nominal size) to check it loads. False with `error` naming the file.
    bool Check(FontId id, std::string* error);
    std::string FamilyName(FontId id);
    FontMetrics Metrics(FontId id, int pixelSize);
    // Advance width in pixels of one line of UTF-8 text (0 when the font cannot be opened).
    int MeasureWidth(FontId id, int pixelSize, std::string_view utf8);
    bool GlyphProvided(FontId id, char32_t cp);
    // The code points of `utf8` the font cannot draw (control characters and spaces are not asked).
    std::vector<char32_t> MissingGlyphs(FontId id, std::string_view utf8);
    // One line rasterised white-on-transparent tinted by `color`, straight alpha.
    Image RenderLine(FontId id, int pixelSize, std::string_view utf8, Color color);

    // Handles kept open: one per face, whatever the sizes asked for. A CJK face costs a few MiB each
    // time it is opened, so every size (and every window size) shares the one handle.
    size_t openHandles() const { return open_.size(); }

  private:
    struct OpenFace {
        void* font = nullptr;  // TTF_Font*
        int pixelSize = 0;     // the size it is set to now
    };
    // TTF_Font* at `pixelSize` (0: at whatever size it has), null when it cannot be opened.
    void* Handle(FontId id, int pixelSize);
    std::vector<FontFace> faces_;
    std::map<std::string, FontId, std::less<>> byLanguage_;
    FontId fallback_ = kInvalidFont;
    std::map<FontId, OpenFace> open_;
    std::map<FontId, std::string> openErrors_;
    bool ttfReady_ = false;
};

}  // namespace engine::ui
