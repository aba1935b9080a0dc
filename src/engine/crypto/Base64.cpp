/*
 * Turns bytes into Base64 text and back. The encoder packs three bytes into a 24-bit number and
 * cuts it into four 6-bit indexes into kAlphabet; the decoder maps characters back through kDecode
 * and collects their bits until a byte is complete. Decoding stops at the first fault, and Fault
 * puts its offset into the message.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xff;

// Inverts kAlphabet at compile time. Real values are 0 to 63, so kInvalid cannot be mistaken for
// one.
constexpr std::array<uint8_t, 256> MakeDecodeTable() {
    std::array<uint8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

// Printable characters are named in messages; anything else is shown by its code, so a message never
// carries raw control bytes into a log.
std::string Describe(char c) {
    // Keeps bytes from 0x80 up positive where char is signed, so that 0xe9 is shown as 0xe9.
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02x", u);
    return buf;
}

CryptoResult<Bytes> Fault(size_t offset, const std::string& what) {
    return CryptoResult<Bytes>::Fail("base64: " + what + " at offset " + std::to_string(offset));
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: the single byte 0x4d becomes "TQ==", and 0x4d 0x61
        // becomes "TWE=".
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (rest == 2) n |= uint32_t(bytes[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Encode(std::string_view text) {
    return Base64Encode(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

CryptoResult<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return CryptoResult<Bytes>::Fail("base64: length " + std::to_string(text.size()) +
                                         " is not a multiple of 4");
    size_t padding = 0;
    // A non-empty text has at least 4 characters here, so size() - 2 is in range. A third '='
    // stays inside the data and is refused by the loop.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t dataEnd = text.size() - padding;

    Bytes out;
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < dataEnd; ++i) {
        uint8_t v = kDecode[static_cast<unsigned char>(text[i])];
        if (v == kInvalid) {
            if (text[i] == '=') return Fault(i, "padding '=' before the end");
            return Fault(i, "character " + Describe(text[i]) + " outside the alphabet");
        }
        acc = (acc << 6) | v;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
            // Keeps just the bits not yet written out. For "TQ==", 19 and 16 make 1232: 1232 >> 4
            // is 0x4d and 0 remains. "TR==" would leave 1, which is refused below.
            acc &= (1u << bits) - 1;
        }
    }
    // Two or four bits are left over when the block was padded; an encoder always leaves them zero.
    if (acc != 0) return Fault(dataEnd - 1, "non-zero bits under the padding");
    return CryptoResult<Bytes>::Ok(std::move(out));
}

}  // namespace engine
