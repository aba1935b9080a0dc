/*
 * Keeps a list of font faces, opens each on first use through SDL_ttf, and measures and renders
 * text with them. Handle is the gate the font queries go through: it opens, resizes or refuses a
 * face, and a null result becomes an empty answer in the callers. There is one open font per id,
 * shared by all sizes, so a handle holds its size only until the next request for that face.
 * Failed opens are remembered in openErrors_, from which Check takes its message.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine::ui {

// Where the fonts are is the platform's business, so the build says it (ALLEYPAW_CJK_FONT and
// ALLEYPAW_CYRILLIC_FONT in src/engine/CMakeLists.txt); these are the paths of Debian's font packages.
#ifndef ALLEYPAW_CJK_FONT
#define ALLEYPAW_CJK_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
#endif
#ifndef ALLEYPAW_CYRILLIC_FONT
#define ALLEYPAW_CYRILLIC_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace {
constexpr const char* kNotoCjk = ALLEYPAW_CJK_FONT;
constexpr const char* kDejaVu = ALLEYPAW_CYRILLIC_FONT;
TTF_Font* AsFont(void* p) {
    return static_cast<TTF_Font*>(p);
}
}  // namespace

// The faces are added on the first call only. The Japanese and Korean ones come from the same
// collection file and differ by face index. A language without an entry, such as "de", falls back
// to the Japanese face.
FontLibrary& FontLibrary::Default() {
    static FontLibrary lib;
    static bool registered = false;
    if (!registered) {
        registered = true;
        FontId jp = lib.Add({"NotoSansCJK-JP", kNotoCjk, 0});
        FontId ko = lib.Add({"NotoSansCJK-KR", kNotoCjk, 1});
        FontId ru = lib.Add({"DejaVuSans", kDejaVu, 0});
        lib.fallback_ = jp;
        for (const char* code : {"jp", "ja", "en", "es", "pt", "fr"}) lib.SetLanguageFont(code, jp);
        lib.SetLanguageFont("ko", ko);
        lib.SetLanguageFont("ru", ru);
    }
    return lib;
}

FontLibrary::FontLibrary() {
    // TTF_Init returns 0 on success; if SDL_ttf is already running it is not started again.
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
    // The process-wide library dies after main: TTF may already be gone with SDL_Quit, so only close
    // handles while it is still up.
    if (TTF_WasInit() > 0)
        for (auto& [id, o] : open_) TTF_CloseFont(AsFont(o.font));
}

// The id is the face's index in faces_, so faces must not be removed or reordered. The first face
// added becomes the fallback.
FontId FontLibrary::Add(FontFace face) {
    faces_.push_back(std::move(face));
    FontId id = FontId(faces_.size() - 1);
    if (fallback_ == kInvalidFont) fallback_ = id;
    return id;
}

FontId FontLibrary::ForLanguage(std::string_view lang) const {
    auto it = byLanguage_.find(lang);
    return it == byLanguage_.end() ? fallback_ : it->second;
}

// A pixelSize of 0 or less means any size will do: an open face keeps its current size and a new
// one opens at 32. Positive sizes are capped at 1024. The library owns the returned font, so
// callers must not close it.
void* FontLibrary::Handle(FontId id, int pixelSize) {
    if (!ttfReady_ || id < 0 || size_t(id) >= faces_.size()) return nullptr;
    if (pixelSize > 0) pixelSize = std::clamp(pixelSize, 1, 1024);
    if (auto it = open_.find(id); it != open_.end()) {
        OpenFace& o = it->second;
        // Switching drops the face's glyph cache, so it happens only when the size really changes;
        // a layout measures one string at one size many times in a row.
        if (pixelSize > 0 && pixelSize != o.pixelSize && TTF_SetFontSize(AsFont(o.font), pixelSize) == 0)
            o.pixelSize = pixelSize;
        return o.font;
    }
    if (openErrors_.count(id)) return nullptr;  // a missing file is reported once, not per size
    const FontFace& f = faces_[size_t(id)];
    int size = pixelSize > 0 ? pixelSize : 32;
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), size, f.faceIndex);
    if (!font) {
        openErrors_[id] =
            f.path + ": cannot open font face " + std::to_string(f.faceIndex) + " (" + TTF_GetError() + ")";
        return nullptr;
    }
    // Hinting is left at the library's default: it is what keeps small labels crisp at 720p.
    open_[id] = OpenFace{font, size};
    return font;
}

// The tests follow the order in Handle. Once SDL_ttf is up and the id is in range, Handle can fail
// only after recording an open error, so the last branch finds a message.
bool FontLibrary::Check(FontId id, std::string* error) {
    if (Handle(id, 0)) return true;
    if (error) {
        if (!ttfReady_)
            *error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        else if (id < 0 || size_t(id) >= faces_.size())
            *error = "no font with id " + std::to_string(id);
        else
            *error = openErrors_[id];
    }
    return false;
}

std::string FontLibrary::FamilyName(FontId id) {
    TTF_Font* f = AsFont(Handle(id, 0));
    const char* n = f ? TTF_FontFaceFamilyName(f) : nullptr;
    // SDL_ttf may return null for a face without a family name, and a std::string must not be
    // built from null.
    return n ? n : "";
}

FontMetrics FontLibrary::Metrics(FontId id, int pixelSize) {
    TTF_Font* f = AsFont(Handle(id, pixelSize));
    if (!f) return {};
    return {TTF_FontAscent(f), TTF_FontDescent(f), TTF_FontLineSkip(f)};
}

int FontLibrary::MeasureWidth(FontId id, int pixelSize, std::string_view utf8) {
    TTF_Font* f = AsFont(Handle(id, pixelSize));
    if (!f || utf8.empty()) return 0;
    // A string_view need not end in a null character, which the SDL_ttf call relies on; hence the
    // copy.
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool FontLibrary::GlyphProvided(FontId id, char32_t cp) {
    // Which glyphs a face has does not depend on size, so size 0 avoids a resize and the loss of
    // the glyph cache.
    TTF_Font* f = AsFont(Handle(id, 0));
    return f && TTF_GlyphIsProvided32(f, Uint32(cp)) != 0;
}

// Lists each missing character once, in order of first appearance. If the font cannot be opened,
// every character that would be drawn counts as missing.
std::vector<char32_t> FontLibrary::MissingGlyphs(FontId id, std::string_view utf8) {
    std::vector<char32_t> missing;
    for (char32_t cp : Utf8::Decode(utf8)) {
        // Control characters, delete, the zero-width space and the byte order mark.
        if (cp < 0x20 || cp == 0x7F || cp == 0x200B || cp == 0xFEFF) continue;  // never drawn as glyphs
        if (!GlyphProvided(id, cp) && std::find(missing.begin(), missing.end(), cp) == missing.end())
            missing.push_back(cp);
    }
    return missing;
}

// Renders in white and keeps only the coverage, which becomes the alpha of pixels filled with the
// requested colour. The colour channels are not multiplied by alpha, and color.a is not used.
// Empty text or a failure at any step returns the image as default-constructed.
Image FontLibrary::RenderLine(FontId id, int pixelSize, std::string_view utf8, Color color) {
    Image out;
    TTF_Font* f = AsFont(Handle(id, pixelSize));
    if (!f || utf8.empty()) return out;
    std::string s(utf8);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* raw = TTF_RenderUTF8_Blended(f, s.c_str(), white);
    if (!raw) return out;
    SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(raw);
    if (!surf) return out;
    out.width = surf->w;
    out.height = surf->h;
    out.rgba.resize(size_t(out.width) * out.height * 4);
    // Clamped before scaling so that a channel outside 0 to 1 cannot wrap round in a byte; 0.5
    // gives 128.
    auto r = uint8_t(std::lround(Clamp01(color.r) * 255)), g = uint8_t(std::lround(Clamp01(color.g) * 255)),
         b = uint8_t(std::lround(Clamp01(color.b) * 255));
    SDL_LockSurface(surf);
    for (int y = 0; y < surf->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond width × 4 bytes, while the output
        // is tightly packed.
        const uint8_t* src = static_cast<const uint8_t*>(surf->pixels) + size_t(y) * surf->pitch;
        uint8_t* dst = out.rgba.data() + size_t(y) * out.width * 4;
        for (int x = 0; x < surf->w; ++x) {
            dst[x * 4 + 0] = r;
            dst[x * 4 + 1] = g;
            dst[x * 4 + 2] = b;
            dst[x * 4 + 3] = src[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(surf);
    SDL_FreeSurface(surf);
    return out;
}

}  // namespace engine::ui
