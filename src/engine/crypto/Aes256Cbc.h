#pragma once
// AES with a 256-bit key in CBC mode. One object holds one key and initialisation vector and serves
// any number of blocks; the key bytes are wiped when the object goes away and are never printed.
//
// With Padding::Pkcs7 (the game's files and records) any length enciphers, and deciphering checks the
// padding in full: a wrong length or a bad padding is an error, never a block of garbage. Padding::None
// is for raw whole blocks (known-answer checks): the input must be a multiple of 16 bytes.
// A wrong key still passes the padding check about once in 256 tries, so telling a damaged or foreign
// block from a good one is the job of a digest over the plain text, not of this class.
#include <array>
#include <cstdint>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

class Aes256Cbc {
  public:
    static constexpr size_t KEY_SIZE = 32;
    static constexpr size_t IV_SIZE = 16;
    static constexpr size_t BLOCK_SIZE = 16;
    enum class Padding { Pkcs7, None };

    // Fails unless key is 32 bytes and iv 16 bytes.
    static CryptoResult<Aes256Cbc> Create(ByteView key, ByteView iv);

    Aes256Cbc(const Aes256Cbc& other) = default;
    Aes256Cbc& operator=(const Aes256Cbc& other) = default;
    ~Aes256Cbc();

    CryptoResult<Bytes> Encrypt(ByteView plain, Padding padding = Padding::Pkcs7) const;
    CryptoResult<Bytes> Decrypt(ByteView cipher, Padding padding = Padding::Pkcs7) const;

  private:
    friend class CryptoResult<Aes256Cbc>;  // holds a default-made one while failing
    Aes256Cbc() = default;
    CryptoResult<Bytes> Run(bool encrypt, ByteView input, Padding padding) const;

    std::array<uint8_t, KEY_SIZE> key_{};
    std::array<uint8_t, IV_SIZE> iv_{};
};

}  // namespace engine
