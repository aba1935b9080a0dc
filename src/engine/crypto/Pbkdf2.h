#pragma once
// Key derivation: PBKDF2 with HMAC-SHA1 (RFC 8018). The game derives its cipher key, initialisation
// vector and store name salt this way from pass phrases configured with the build.
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// `length` derived bytes from the pass phrase's UTF-8 bytes and `salt`. Fails when iterations or length
// is below 1. No lower bounds beyond that: the salt length and iteration count are the caller's choice.
// The result is key material: wipe it (Wipe) once it has been handed to its user.
CryptoResult<Bytes> Pbkdf2HmacSha1(std::string_view passPhrase, ByteView salt, int iterations, size_t length);

}  // namespace engine
