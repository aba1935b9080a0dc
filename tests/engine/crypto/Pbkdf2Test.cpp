#include <gtest/gtest.h>

#include "engine/crypto/Pbkdf2.h"

namespace {

using engine::Pbkdf2HmacSha1;
using engine::ToBytes;
using engine::ToHex;

TEST(Pbkdf2HmacSha1, Rfc6070Vectors) {
    struct Vector {
        std::string pass, salt;
        int iterations;
        size_t length;
        const char* hex;
    } vectors[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        // Embedded NUL bytes must reach the derivation, not end the text.
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& v : vectors) {
        auto out = Pbkdf2HmacSha1(v.pass, ToBytes(v.salt), v.iterations, v.length);
        ASSERT_TRUE(out.ok()) << out.error();
        EXPECT_EQ(ToHex(out.value()), v.hex) << v.iterations;
    }
}

// The game takes a key and then an initialisation vector from one 48-byte derivation: the longer output
// must extend the shorter one, not be a different stream.
TEST(Pbkdf2HmacSha1, LongerOutputExtendsShorter) {
    const engine::Bytes salt{1, 2, 3, 4, 5, 6, 7, 8};
    auto key = Pbkdf2HmacSha1("phrase", salt, 1000, 32).value();
    auto both = Pbkdf2HmacSha1("phrase", salt, 1000, 48).value();
    EXPECT_EQ(engine::Bytes(both.begin(), both.begin() + 32), key);
}

TEST(Pbkdf2HmacSha1, RejectsNonPositiveIterationsAndLength) {
    auto salt = ToBytes("salt");
    EXPECT_FALSE(Pbkdf2HmacSha1("p", salt, 0, 20).ok());
    EXPECT_FALSE(Pbkdf2HmacSha1("p", salt, -5, 20).ok());
    EXPECT_FALSE(Pbkdf2HmacSha1("p", salt, 1, 0).ok());
    EXPECT_TRUE(Pbkdf2HmacSha1("", engine::Bytes(), 1, 1).ok());  // empty phrase and salt are legal inputs
}

}  // namespace
