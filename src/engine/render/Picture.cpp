/*
 * Reads the size of a PNG or SVG from its header when a picture is made, and decodes pixels only
 * when they are asked for. Pixels looks in a small cache keyed by scale, and on a miss passes the
 * picture's source to Decode and the result to AdoptPixels. PNGs and images given as pixels have
 * the single scale 1, while an SVG is rasterised anew for each scale. A picture made from an Image
 * has no source to decode, so its cache entry is the only copy of its pixels.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// Enough for any sane SVG prologue (XML declaration, comments, a doctype) and the root tag.
constexpr size_t kSvgHeadBytes = 64 * 1024;
constexpr size_t kMaxCachedScales = 4;
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Returning false lets a parser report and fail in a single statement; a null `error` just loses
// the message.
bool SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

bool LooksLikePng(std::string_view bytes) {
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0;
}

// PNG stores integers with the high byte first. Going through unsigned char keeps bytes above 0x7f
// from being sign-extended; 00 00 05 00 gives 1280.
uint32_t BigEndian32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

// The first chunk of every PNG is IHDR, so the size sits at a fixed place.
bool ReadPngSize(std::string_view bytes, const std::string& where, int& w, int& h, std::string* error) {
    // The 8-byte signature and a 4-byte chunk length put the type at 12, the width at 16 and the
    // height at 20, so 24 bytes are needed.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return SetError(error, where + ": PNG header is cut short or has no IHDR chunk");
    uint32_t pw = BigEndian32(bytes.data() + 16), ph = BigEndian32(bytes.data() + 20);
    // Sizes up to 0x7fffffff fit an int, so the casts below cannot turn negative.
    if (pw == 0 || ph == 0 || pw > 0x7fffffffu || ph > 0x7fffffffu)
        return SetError(error, where + ": PNG header gives an impossible size");
    w = int(pw);
    h = int(ph);
    return true;
}

// A length in CSS pixels; nullopt for units that depend on a context we do not have (%, em).
std::optional<double> ParseLength(std::string_view v) {
    // strtod needs a terminating zero, which a string_view into the file's text does not have.
    std::string s(v);
    char* end = nullptr;
    double n = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    std::string_view unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
    // CSS fixes an inch at 96 pixels and 72 points, so "12pt" is 16 pixels.
    double k;
    if (unit.empty() || unit == "px")
        k = 1;
    else if (unit == "pt")
        k = 96.0 / 72.0;
    else if (unit == "pc")
        k = 16;
    else if (unit == "in")
        k = 96;
    else if (unit == "cm")
        k = 96 / 2.54;
    else if (unit == "mm")
        k = 96 / 25.4;
    else
        return std::nullopt;
    return n * k;
}

bool ParseViewBox(std::string_view v, double& w, double& h) {
    std::string s(v);
    // Commas and spaces both separate the numbers, so "0,0,24,24" and "0 0 24 24" read alike. The
    // first two are the origin and do not affect the size.
    for (char& c : s)
        if (c == ',') c = ' ';
    const char* p = s.c_str();
    double vals[4];
    for (double& x : vals) {
        char* end = nullptr;
        x = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
    }
    w = vals[2];
    h = vals[3];
    return w > 0 && h > 0;
}

// Finds the root <svg ...> tag past the prologue and reads its size. False with a message otherwise.
bool ReadSvgSize(std::string_view text, const std::string& where, int& w, int& h, std::string* error) {
    size_t i = 0;
    // Steps over a UTF-8 byte order mark, which would otherwise hide the first tag.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    auto skipSpace = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    for (;;) {
        skipSpace();
        if (text.compare(i, 2, "<?") == 0) {
            size_t e = text.find("?>", i);
            if (e == std::string_view::npos) break;
            i = e + 2;
        } else if (text.compare(i, 4, "<!--") == 0) {
            // Comments are matched before the general `<!` form because they may contain a `>`,
            // which would end that one too early.
            size_t e = text.find("-->", i);
            if (e == std::string_view::npos) break;
            i = e + 3;
        } else if (text.compare(i, 2, "<!") == 0) {
            size_t e = text.find('>', i);
            if (e == std::string_view::npos) break;
            i = e + 1;
        } else {
            break;
        }
    }
    // The character after the name must end it, so a longer tag name that merely begins with "svg"
    // is refused.
    if (text.compare(i, 4, "<svg") != 0 || i + 4 >= text.size() ||
        !(std::isspace(static_cast<unsigned char>(text[i + 4])) || text[i + 4] == '>' || text[i + 4] == '/'))
        return SetError(error, where + ": not a PNG or SVG picture");
    i += 4;

    std::optional<double> width, height;
    double vbW = 0, vbH = 0;
    bool hasViewBox = false, closed = false;
    while (i < text.size()) {
        skipSpace();
        if (i >= text.size()) break;
        if (text[i] == '>' || text[i] == '/') {
            closed = true;
            break;
        }
        size_t nameStart = i;
        while (i < text.size() && text[i] != '=' && text[i] != '>' &&
               !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        std::string_view name = text.substr(nameStart, i - nameStart);
        skipSpace();
        if (i >= text.size() || text[i] != '=') continue;  // a bare attribute: nothing to read
        ++i;
        skipSpace();
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) break;
        char quote = text[i++];
        // The value runs to the same kind of quote that opened it, so it may contain the other
        // kind, or a `>`.
        size_t e = text.find(quote, i);
        if (e == std::string_view::npos) break;
        std::string_view value = text.substr(i, e - i);
        i = e + 1;
        if (name == "width")
            width = ParseLength(value);
        else if (name == "height")
            height = ParseLength(value);
        else if (name == "viewBox")
            hasViewBox = ParseViewBox(value, vbW, vbH);
    }
    if (!closed) return SetError(error, where + ": SVG root tag is not closed");

    // Explicit width and height win; a missing one follows from the viewBox's proportions. Width
    // 200 with viewBox 0 0 100 50 gives height 100. A width or height in percent counts as
    // missing, so "100%" for both falls back to the viewBox's own size.
    double fw = 0, fh = 0;
    if (width && height) {
        fw = *width;
        fh = *height;
    } else if (hasViewBox && width) {
        fw = *width;
        fh = *width * vbH / vbW;
    } else if (hasViewBox && height) {
        fh = *height;
        fw = *height * vbW / vbH;
    } else if (hasViewBox) {
        fw = vbW;
        fh = vbH;
    }
    long iw = std::lround(fw), ih = std::lround(fh);
    // A size that rounds to 0 is refused, as is one above 1048576 on either side.
    if (iw <= 0 || ih <= 0 || iw > 1 << 20 || ih > 1 << 20)
        return SetError(error, where + ": SVG root has no usable width/height in px and no viewBox");
    w = int(iw);
    h = int(ih);
    return true;
}

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Straight-alpha RGBA8 rows, whatever the decoder produced.
std::unique_ptr<Image> ToImage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // ToImage takes over the surface it is given and frees it even when the conversion failed.
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto img = std::make_unique<Image>();
    img->width = rgba->w;
    img->height = rgba->h;
    img->rgba.resize(size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's rows may be padded, while the Image's are packed at
    // width × 4 bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(img->rgba.data() + size_t(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

}  // namespace

// Checks the path and reads at most the first 64 KiB for the size. A file with a sound header and
// damaged pixels therefore loads here and fails later, in Pixels.
std::shared_ptr<Picture> Picture::Load(const std::string& path, std::string* error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        SetError(error, path + ": no such file");
        return nullptr;
    }
    if (std::filesystem::is_directory(status)) {
        SetError(error, path + ": is a directory, not a picture");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, path + ": cannot be read");
        return nullptr;
    }
    std::string head(kSvgHeadBytes, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    // A file shorter than the buffer sets the stream's fail and end flags, which is normal here;
    // only bad() means a read error.
    if (in.bad()) {
        SetError(error, path + ": cannot be read");
        return nullptr;
    }

    std::shared_ptr<Picture> pic(new Picture());
    pic->name_ = StemOf(path);
    pic->path_ = path;
    if (LooksLikePng(head)) {
        if (!ReadPngSize(head, path, pic->width_, pic->height_, error)) return nullptr;
    } else {
        if (!ReadSvgSize(head, path, pic->width_, pic->height_, error)) return nullptr;
        pic->isSvg_ = true;
    }
    return pic;
}

std::shared_ptr<Picture> Picture::FromSvg(std::string name, std::string svgText, std::string* error) {
    std::shared_ptr<Picture> pic(new Picture());
    // The size is read before `name` and `svgText` are moved away, since both are used here.
    if (!ReadSvgSize(svgText, name, pic->width_, pic->height_, error)) return nullptr;
    pic->name_ = std::move(name);
    pic->svgText_ = std::move(svgText);
    pic->isSvg_ = true;
    return pic;
}

// Bytes without the PNG signature are taken as SVG text, so unknown data fails with ReadSvgSize's
// message.
std::shared_ptr<Picture> Picture::FromBytes(std::string name, const std::string& bytes, std::string* error) {
    if (LooksLikePng(bytes)) {
        std::shared_ptr<Picture> pic(new Picture());
        if (!ReadPngSize(bytes, name, pic->width_, pic->height_, error)) return nullptr;
        pic->name_ = std::move(name);
        pic->pngBytes_ = bytes;
        return pic;
    }
    return FromSvg(std::move(name), bytes, error);
}

std::shared_ptr<Picture> Picture::FromImage(std::string name, Image image) {
    std::shared_ptr<Picture> pic(new Picture());
    pic->name_ = std::move(name);
    pic->ReplaceImage(std::move(image));
    // Undoes the step ReplaceImage made, so that a new picture starts at version 1.
    pic->version_ = 1;
    return pic;
}

// Turns any picture into a raster one. The old sources are cleared so nothing can be decoded from
// them again, and the new pixels are cached at scale 1, the one scale DecodeScale gives for
// rasters. Images handed out earlier by Pixels are destroyed, so their pointers must not be used
// afterwards. The higher version marks the change.
void Picture::ReplaceImage(Image image) {
    width_ = image.width;
    height_ = image.height;
    isSvg_ = false;
    svgText_.clear();
    pngBytes_.clear();
    path_.clear();
    decoded_.clear();
    decoded_.emplace_back(1.0f, std::make_unique<Image>(std::move(image)));
    decodeError_.clear();
    ++version_;
}

float Picture::DecodeScale(float scale) const {
    // Raster pictures have one size; only SVG is drawn again per scale.
    if (!isSvg_) return 1.0f;
    // Zero, negative, infinite and NaN scales all fall back to the natural size.
    return scale > 0 && std::isfinite(scale) ? scale : 1.0f;
}

PictureSource Picture::source() const {
    return PictureSource{name_, path_, svgText_, pngBytes_, width_, height_, isSvg_};
}

// Works from `src` alone and touches no picture's cache. SVG text is preferred, then PNG bytes,
// then the file.
std::unique_ptr<Image> Picture::Decode(const PictureSource& src, float scale, std::string* error) {
    if (src.path.empty() && src.svgText.empty() && src.pngBytes.empty()) {
        SetError(error, src.name + ": no pixels");
        return nullptr;
    }
    SDL_RWops* rw = nullptr;
    // SDL reads this memory in place without copying it, so `src` must stay alive until the
    // decoding below is done.
    if (!src.svgText.empty())
        rw = SDL_RWFromConstMem(src.svgText.data(), int(src.svgText.size()));
    else if (!src.pngBytes.empty())
        rw = SDL_RWFromConstMem(src.pngBytes.data(), int(src.pngBytes.size()));
    else
        rw = SDL_RWFromFile(src.path.c_str(), "rb");
    const std::string& where = src.path.empty() ? src.name : src.path;
    if (!rw) {
        SetError(error, where + ": cannot be read (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (src.isSvg) {
        // A 24 pixel side at scale 1.5 becomes 36; tiny scales still give at least one pixel.
        int w = std::max(1, int(std::lround(src.width * scale)));
        int h = std::max(1, int(std::lround(src.height * scale)));
        surface = IMG_LoadSizedSVG_RW(rw, w, h);
        // The sized SVG loader leaves the stream open, whereas IMG_Load_RW closes it itself when
        // its second argument is 1.
        SDL_RWclose(rw);
    } else {
        surface = IMG_Load_RW(rw, 1);
    }
    if (!surface) {
        SetError(error, where + ": cannot be decoded (" + IMG_GetError() + ")");
        return nullptr;
    }
    auto img = ToImage(surface);
    if (!img) SetError(error, where + ": cannot be converted to RGBA (" + SDL_GetError() + ")");
    return img;
}

// Returns the cached image for the scale, decoding it on a miss, or null with `decodeError_` set.
// The cache keeps ownership: the pointer lasts until that entry is pushed out by other scales or
// the image is replaced. A failure adds no entry, so the next call tries again.
const Image* Picture::Pixels(float scale) const {
    scale = DecodeScale(scale);
    for (auto& [s, img] : decoded_)
        if (std::fabs(s - scale) < 1e-4f) return img.get();
    std::string error;
    auto img = Decode(source(), scale, &error);
    if (!img) {
        decodeError_ = error;
        return nullptr;
    }
    return AdoptPixels(scale, std::move(img));
}

// Tells whether Pixels would answer from the cache, without decoding anything.
bool Picture::HasPixels(float scale) const {
    scale = DecodeScale(scale);
    for (auto& [s, img] : decoded_)
        if (std::fabs(s - scale) < 1e-4f) return true;
    return false;
}

// Puts an already decoded image into the cache. If the scale is there already, the existing image
// stays and the new one is dropped, which keeps pointers handed out before valid.
const Image* Picture::AdoptPixels(float scale, std::unique_ptr<Image> image) const {
    scale = DecodeScale(scale);
    for (auto& [s, img] : decoded_)
        if (std::fabs(s - scale) < 1e-4f) return img.get();
    if (!image) return nullptr;
    // The entry added longest ago goes, however recently it was used: with 1, 1.5, 2 and 3 cached
    // in that order, adding 4 drops 1.
    if (decoded_.size() >= kMaxCachedScales) decoded_.erase(decoded_.begin());
    decoded_.emplace_back(scale, std::move(image));
    decodeError_.clear();
    return decoded_.back().second.get();
}

}  // namespace engine
