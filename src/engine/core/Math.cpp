/*
 * Turns hexadecimal colour strings into float channels, answering white for malformed input.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return White();
    size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return White();
    // Alpha keeps this 1 when only six digits are given: "#ff8000" becomes 1, 128/255 (about
    // 0.502), 0 and 1.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(hex[1 + i * 2]), lo = HexDigit(hex[2 + i * 2]);
        if (hi < 0 || lo < 0) return White();
        ch[i] = float(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

}  // namespace engine
