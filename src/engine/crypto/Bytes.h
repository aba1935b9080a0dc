#pragma once
// Raw byte blocks as the cipher, digests and Base64 see them, and the two conversions to and from text.
// Text is taken as its UTF-8 bytes unchanged: no normalisation, no terminator.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The bytes of `text`, as they are.
Bytes ToBytes(std::string_view text);
// The bytes read back as text; no check that they are valid UTF-8 (the caller parses what it expects).
std::string ToText(ByteView bytes);
// Lower-case hexadecimal, two digits per byte.
std::string ToHex(ByteView bytes);
// Overwrites the block with zeros in a way the optimiser may not drop; for key material.
void Wipe(Bytes& bytes);

}  // namespace engine
