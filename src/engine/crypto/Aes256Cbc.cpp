/*
 * Enciphers and deciphers blocks of memory through OpenSSL's EVP interface. Create checks the key
 * and vector lengths and copies both into the object; Encrypt and Decrypt then share Run, which
 * builds a new cipher context for each call. No chaining state outlives a call: each one starts
 * again from the stored vector, so equal input gives equal output.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

CryptoResult<Aes256Cbc> Aes256Cbc::Create(ByteView key, ByteView iv) {
    if (key.size() != KEY_SIZE)
        return CryptoResult<Aes256Cbc>::Fail("aes-256-cbc: key must be 32 bytes, got " +
                                             std::to_string(key.size()));
    if (iv.size() != IV_SIZE)
        return CryptoResult<Aes256Cbc>::Fail("aes-256-cbc: initialisation vector must be 16 bytes, got " +
                                             std::to_string(iv.size()));
    // The class has no move constructor, so handing this object on copies it; each copy wipes its
    // own key bytes when destroyed.
    Aes256Cbc aes;
    std::copy(key.begin(), key.end(), aes.key_.begin());
    std::copy(iv.begin(), iv.end(), aes.iv_.begin());
    return CryptoResult<Aes256Cbc>::Ok(aes);
}

Aes256Cbc::~Aes256Cbc() {
    // An ordinary fill of memory about to go away could be optimised out; OPENSSL_cleanse is not.
    OPENSSL_cleanse(key_.data(), key_.size());
    OPENSSL_cleanse(iv_.data(), iv_.size());
}

CryptoResult<Bytes> Aes256Cbc::Encrypt(ByteView plain, Padding padding) const {
    return Run(true, plain, padding);
}

CryptoResult<Bytes> Aes256Cbc::Decrypt(ByteView cipher, Padding padding) const {
    return Run(false, cipher, padding);
}

CryptoResult<Bytes> Aes256Cbc::Run(bool encrypt, ByteView input, Padding padding) const {
    const char* op = encrypt ? "aes-256-cbc encrypt" : "aes-256-cbc decrypt";
    // Checked here so the message names the real fault; the library would only say "final failed".
    const bool needWholeBlocks = !encrypt || padding == Padding::None;
    if (needWholeBlocks && input.size() % BLOCK_SIZE != 0)
        return CryptoResult<Bytes>::Fail(std::string(op) + ": length " + std::to_string(input.size()) +
                                         " is not a multiple of 16");
    if (!encrypt && padding == Padding::Pkcs7 && input.empty())
        return CryptoResult<Bytes>::Fail(std::string(op) + ": empty input (a padded block is never empty)");
    // EVP counts lengths in int, and the output may be up to 16 bytes longer than the input, so
    // both must fit.
    if (input.size() > static_cast<size_t>(INT32_MAX) - BLOCK_SIZE)
        return CryptoResult<Bytes>::Fail(std::string(op) + ": input too large");

    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return CryptoResult<Bytes>::Fail(std::string(op) + ": out of memory");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data(), encrypt ? 1 : 0) !=
        1)
        return CryptoResult<Bytes>::Fail(std::string(op) + ": cipher set-up failed");
    // Padding is on by default in EVP, so Padding::None has to switch it off explicitly.
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding == Padding::Pkcs7 ? 1 : 0);

    // One spare block for the padding: under Pkcs7, 16 bytes encipher to 32, while 15 encipher to
    // 16.
    Bytes out(input.size() + BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return CryptoResult<Bytes>::Fail(std::string(op) + ": cipher failed");
    int last = 0;
    // When deciphering with padding, the update step holds back the last block until it is checked
    // here: 32 bytes in give written = 16, then last = 0 to 15.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        // Whatever was deciphered so far may hold part of the plain text: do not leave it lying around.
        Wipe(out);
        return CryptoResult<Bytes>::Fail(std::string(op) + ": bad padding (wrong key or damaged data)");
    }
    out.resize(static_cast<size_t>(written + last));
    return CryptoResult<Bytes>::Ok(std::move(out));
}

}  // namespace engine
