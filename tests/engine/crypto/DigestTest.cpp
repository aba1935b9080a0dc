/*
 * Compares MD5 and SHA-256 digests with known answers, as lowercase hexadecimal, and checks that
 * MD5 treats a string and its bytes alike.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Digest.h"

namespace {

TEST(Md5, Rfc1321TestSuite) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The last two texts, 62 and 80 bytes long, need a second 64-byte block once MD5 has added its
    // own padding and length.
    for (const auto& [text, hex] : vectors) {
        EXPECT_EQ(engine::Md5Hex(text), hex) << text;
        EXPECT_EQ(engine::Md5Hex(engine::ToBytes(text)), hex) << text;
    }
}

// Text is digested as its UTF-8 bytes: a name in Korean must hash the same as its bytes do.
TEST(Md5, TextIsItsUtf8Bytes) {
    std::string korean = "\xea\xb3\xa0\xec\x96\x91\xec\x9d\xb4";  // "goyangi"
    EXPECT_EQ(engine::Md5Hex(korean), engine::Md5Hex(engine::ToBytes(korean)));
    // The explicit length of 3 keeps the NUL and the b; without it the string would end after the
    // a. The inequality below shows that the bytes behind the NUL are counted.
    EXPECT_EQ(engine::Md5Hex(std::string("a\0b", 3)).size(), 32u);
    EXPECT_NE(engine::Md5Hex(std::string("a\0b", 3)), engine::Md5Hex("a"));
}

TEST(Sha256, KnownAnswers) {
    EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
