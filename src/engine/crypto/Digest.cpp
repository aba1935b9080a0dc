#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

ByteView View(std::string_view text) {
    return ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

template <size_t N>
std::array<uint8_t, N> Run(const EVP_MD* md, ByteView bytes) {
    std::array<uint8_t, N> out{};
    unsigned int len = 0;
    // One-shot digests of memory only fail when the library itself is broken; carrying on with a zero
    // digest would make every check pass or fail silently, so stop instead.
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, md, nullptr) != 1 || len != N) {
        std::fprintf(stderr, "digest: libcrypto failed\n");
        std::abort();
    }
    return out;
}

}  // namespace

Md5Digest Md5(ByteView bytes) {
    return Run<16>(EVP_md5(), bytes);
}
std::string Md5Hex(ByteView bytes) {
    return ToHex(Md5(bytes));
}
std::string Md5Hex(std::string_view text) {
    return Md5Hex(View(text));
}

Sha256Digest Sha256(ByteView bytes) {
    return Run<32>(EVP_sha256(), bytes);
}
std::string Sha256Hex(ByteView bytes) {
    return ToHex(Sha256(bytes));
}
std::string Sha256Hex(std::string_view text) {
    return Sha256Hex(View(text));
}

}  // namespace engine
