/*
 * Converts byte blocks to and from text and to hexadecimal, copying each time, and wipes blocks in
 * place.
 */
#include "engine/crypto/Bytes.h"

#include <openssl/crypto.h>

namespace engine {

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToText(ByteView bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(bytes.size() * 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0f];
    }
    return out;
}

void Wipe(Bytes& bytes) {
    // Has to come before clear(), which sets the size to 0 without overwriting the memory.
    if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
    bytes.clear();
}

}  // namespace engine
