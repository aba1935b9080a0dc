/*
 * Converts a saved game to and from one block of bytes: header, SHA-256 digest, payload. Encode
 * and Decode must agree on field order and widths, which PutUint and PutText write and Reader
 * reads back. DigestOf serves both sides, so the digest is computed over the same bytes in the
 * same order. Encode does no checking of its own and relies on CheckForWrite having passed,
 * whereas Decode trusts no field before testing it.
 */
#include "engine/cloud/SavedGameFile.h"

#include <cstring>

#include "engine/crypto/Digest.h"

namespace engine {

namespace {

// Little-endian throughout, whatever the machine, so a copy moves between any two of them.
void PutUint(Bytes& out, uint64_t value, int bytes) {
    // Lowest byte first: 258 in two bytes becomes 2, 1.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutText(Bytes& out, const std::string& text) {
    // Two bytes hold lengths up to 65535, well above the limits of 255 and 1024 that CheckForWrite
    // sets.
    PutUint(out, text.size(), 2);
    out.insert(out.end(), text.begin(), text.end());
}

// Reads forward through the header; every read checks the length first, so a short file is found
// out where it ends instead of being read past.
struct Reader {
    ByteView bytes;
    size_t at = 0;
    bool Uint(int width, uint64_t& value) {
        // at never passes the end, so the subtraction cannot wrap, whereas adding a large width to
        // at could.
        if (bytes.size() - at < static_cast<size_t>(width)) return false;
        value = 0;
        for (int i = 0; i < width; ++i) value |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
        at += width;
        return true;
    }
    bool Text(size_t limit, std::string& text) {
        uint64_t n = 0;
        // A failure may leave at beyond the length field, so the reader is of no use afterwards;
        // Decode gives up at the first one.
        if (!Uint(2, n) || n > limit || bytes.size() - at < n) return false;
        text.assign(reinterpret_cast<const char*>(bytes.data() + at), n);
        at += n;
        return true;
    }
};

Sha256Digest DigestOf(ByteView header, ByteView payload) {
    Bytes all(header.begin(), header.end());
    all.insert(all.end(), payload.begin(), payload.end());
    return Sha256(all);
}

}  // namespace

// The upper limits are those Decode applies, so what passes here can be read back.
std::string SavedGameFile::CheckForWrite() const {
    if (name.empty() || name.size() > MAX_NAME_BYTES) return "the saved game's name must be 1 to 255 bytes";
    if (metadata.description.size() > MAX_DESCRIPTION_BYTES)
        return "the description is longer than " + std::to_string(MAX_DESCRIPTION_BYTES) + " bytes";
    if (payload.size() > MAX_PAYLOAD_BYTES)
        return "the saved game is larger than " + std::to_string(MAX_PAYLOAD_BYTES) + " bytes";
    if (metadata.playedTimeMs < 0) return "the played time is negative";
    return {};
}

Bytes SavedGameFile::Encode() const {
    Bytes out(MAGIC, MAGIC + sizeof MAGIC);
    PutUint(out, VERSION, 4);
    PutText(out, name);
    PutText(out, metadata.description);
    PutUint(out, static_cast<uint64_t>(metadata.playedTimeMs), 8);
    PutUint(out, static_cast<uint64_t>(metadata.modifiedUnixMs), 8);
    PutUint(out, payload.size(), 8);
    // out holds just the header at this point, so the digest does not cover itself. With the name
    // "a" and no description the header is 8+4+2+1+2+8+8+8 = 41 bytes, the digest fills 41 to 72
    // and the payload starts at 73.
    const Sha256Digest digest = DigestOf(out, payload);
    out.insert(out.end(), digest.begin(), digest.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::optional<SavedGameFile> SavedGameFile::Decode(ByteView bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<SavedGameFile> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() < sizeof MAGIC || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0)
        return fail("not a saved game (no saved-game header)");
    Reader r{bytes, sizeof MAGIC};
    SavedGameFile file;
    uint64_t version = 0, played = 0, modified = 0, length = 0;
    if (!r.Uint(4, version)) return fail("the header is cut short");
    // Checked before the other fields, as another version may lay them out differently.
    if (version != VERSION)
        return fail("saved-game format " + std::to_string(version) + " is not known to this version");
    if (!r.Text(MAX_NAME_BYTES, file.name) || !r.Text(MAX_DESCRIPTION_BYTES, file.metadata.description) ||
        !r.Uint(8, played) || !r.Uint(8, modified) || !r.Uint(8, length))
        return fail("the header is cut short or damaged");
    // A played time with its top bit set would turn negative as a signed number.
    if (length > MAX_PAYLOAD_BYTES || static_cast<int64_t>(played) < 0)
        return fail("the header is damaged (length " + std::to_string(length) + ")");
    const size_t headerEnd = r.at;
    if (bytes.size() - headerEnd < sizeof(Sha256Digest)) return fail("the header is cut short");
    const size_t payloadAt = headerEnd + sizeof(Sha256Digest);
    const size_t have = bytes.size() - payloadAt;
    // The size must match exactly: 90 bytes for a length of 100 is cut short, 110 leaves 10 too
    // many.
    if (have < length)
        return fail("cut short: " + std::to_string(have) + " of " + std::to_string(length) + " bytes");
    if (have > length) return fail(std::to_string(have - length) + " bytes follow the saved game");
    const ByteView payload = bytes.subspan(payloadAt);
    // Everything before the stored digest is hashed together with the payload, just as Encode did
    // it.
    const Sha256Digest digest = DigestOf(bytes.first(headerEnd), payload);
    if (std::memcmp(digest.data(), bytes.data() + headerEnd, digest.size()) != 0)
        return fail("damaged (the digest does not match)");
    file.metadata.playedTimeMs = static_cast<int64_t>(played);
    file.metadata.modifiedUnixMs = static_cast<int64_t>(modified);
    // Copied, so the result does not depend on the caller's buffer.
    file.payload.assign(payload.begin(), payload.end());
    return file;
}

}  // namespace engine
