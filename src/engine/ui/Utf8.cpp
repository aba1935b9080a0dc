/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and cutting all step through
 * Next, so they agree on where characters begin, even in malformed text.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

// `pos` must be inside `s`. A bad or cut-off sequence gives U+FFFD and advances one byte, so loops
// over Next always end.
char32_t Utf8::Next(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || pos + len > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int i = 1; i < len; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // E2 82 AC goes 0x02, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += len;
    return cp;
}

std::vector<char32_t> Utf8::Decode(std::string_view s) {
    std::vector<char32_t> out;
    // Each code point takes at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) out.push_back(Next(s, i));
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

size_t Utf8::CodePointCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

std::string_view Utf8::Prefix(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k) Next(s, i);
    // The result views the bytes of `s` and must not outlive them.
    return s.substr(0, i);
}

}  // namespace engine::ui
