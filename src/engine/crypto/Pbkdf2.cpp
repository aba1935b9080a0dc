/*
 * Derives key bytes from a pass phrase through OpenSSL's EVP_KDF interface. Pbkdf2HmacSha1 checks
 * its numbers, fetches the algorithm, makes a context for it and hands over all inputs in one
 * parameter array with the derive call. The smart pointers free both library objects on every
 * return path, and failures come back as messages.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <memory>

namespace engine {
namespace {

struct KdfDeleter {
    void operator()(EVP_KDF* kdf) const { EVP_KDF_free(kdf); }
};
struct KdfCtxDeleter {
    void operator()(EVP_KDF_CTX* ctx) const { EVP_KDF_CTX_free(ctx); }
};

}  // namespace

CryptoResult<Bytes> Pbkdf2HmacSha1(std::string_view passPhrase, ByteView salt, int iterations,
                                   size_t length) {
    // Must precede the cast to uint64_t below, where -1 would turn into an enormous iteration
    // count.
    if (iterations < 1)
        return CryptoResult<Bytes>::Fail("pbkdf2: iterations must be at least 1, got " +
                                         std::to_string(iterations));
    if (length < 1) return CryptoResult<Bytes>::Fail("pbkdf2: output length must be at least 1");

    std::unique_ptr<EVP_KDF, KdfDeleter> kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_PBKDF2, nullptr));
    if (!kdf) return CryptoResult<Bytes>::Fail("pbkdf2: not available in this libcrypto");
    std::unique_ptr<EVP_KDF_CTX, KdfCtxDeleter> ctx(EVP_KDF_CTX_new(kdf.get()));
    if (!ctx) return CryptoResult<Bytes>::Fail("pbkdf2: out of memory");

    // The library would otherwise enforce SP 800-132 minimums (16-byte salt, 1000 iterations) that the
    // game's fixed 8-byte salt and the RFC test vectors do not meet.
    int pkcs5 = 1;
    // The parameter array stores addresses, not values, so iter, digest and pkcs5 have to stay
    // alive until EVP_KDF_derive returns.
    uint64_t iter = static_cast<uint64_t>(iterations);
    // A writable array because the constructor takes a char*; the length 0 passed with it makes
    // the library measure the string itself.
    char digest[] = "SHA1";
    // The parameter array takes non-const pointers but only reads through them.
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, const_cast<char*>(passPhrase.data()),
                                          passPhrase.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<uint8_t*>(salt.data()),
                                          salt.size()),
        OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iter),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
        OSSL_PARAM_construct_end(),
    };
    Bytes out(length);
    if (EVP_KDF_derive(ctx.get(), out.data(), out.size(), params) != 1) {
        // The buffer may already hold derived bytes when the call fails.
        Wipe(out);
        return CryptoResult<Bytes>::Fail("pbkdf2: derivation failed");
    }
    return CryptoResult<Bytes>::Ok(std::move(out));
}

}  // namespace engine
