#pragma once
// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and '=' padding, as in RFC 4648 section 4.
//
// Decoding is strict: the input must be exactly what Base64Encode produces for some block. Rejected:
// any character outside the alphabet, whitespace and line breaks included (a stored value or a content
// file is one unbroken run; a reader that allows a final newline strips it itself), a length that is
// not a multiple of four, '=' anywhere but the last one or two places, and set bits under the padding
// (those would give a second spelling of the same block). Nothing is ever silently skipped or cut off.
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

std::string Base64Encode(ByteView bytes);
std::string Base64Encode(std::string_view text);  // the text's bytes
// The bytes, or a message giving the offset and the reason of the first fault.
CryptoResult<Bytes> Base64Decode(std::string_view text);

}  // namespace engine
