#pragma once
// Message digests. MD5 names the store's hashed keys and checks its record values: it is a tamper
// check against casual edits, not a security boundary. SHA-256 is there for anything new.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

using Md5Digest = std::array<uint8_t, 16>;
using Sha256Digest = std::array<uint8_t, 32>;

Md5Digest Md5(ByteView bytes);
// 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteView bytes);
std::string Md5Hex(std::string_view text);  // of the text's UTF-8 bytes

Sha256Digest Sha256(ByteView bytes);
// 64 lower-case hexadecimal digits.
std::string Sha256Hex(ByteView bytes);
std::string Sha256Hex(std::string_view text);

}  // namespace engine
