/*
 * Checks AES-256 in CBC mode against published vectors, by round trips and with input it must
 * refuse. Calls that name no padding mode add padding when enciphering and verify and strip it
 * when deciphering; Padding::None works on whole blocks as they are. The raw mode doubles as a
 * tool: it enciphers hand-made final blocks, so the padding check can be given exactly the plain
 * text a case needs. Failures come back as results with an error text, which some tests also
 * inspect.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/HexFixture.h"

namespace {

using engine::Aes256Cbc;
using engine::Bytes;
using test::FromHex;
using Padding = Aes256Cbc::Padding;

// NIST SP 800-38A, F.2.5 / F.2.6 (CBC-AES256).
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
// One block long: it stands in for the previous cipher block when the first one is chained.
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const Bytes kCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
    "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461"
    "b2eb05e2c39be9fcda6c19078c6a9d1b");

// Takes the value unchecked, because a 32-byte key and a 16-byte vector are the sizes Create
// accepts.
Aes256Cbc NistCipher() {
    return Aes256Cbc::Create(kKey, kIv).value();
}

TEST(Aes256Cbc, NistVectorsRawBlocks) {
    auto aes = NistCipher();
    // 64 bytes in and 64 out: raw mode adds nothing, so the result can be compared with the whole
    // published text.
    auto enc = aes.Encrypt(kPlain, Padding::None);
    ASSERT_TRUE(enc.ok()) << enc.error();
    EXPECT_EQ(enc.value(), kCipher);
    auto dec = aes.Decrypt(kCipher, Padding::None);
    ASSERT_TRUE(dec.ok()) << dec.error();
    EXPECT_EQ(dec.value(), kPlain);
}

// With padding the same four blocks come first, then one whole block of padding (the plain text is a
// multiple of 16), and deciphering strips exactly that block.
TEST(Aes256Cbc, NistVectorsWithPaddingAddOneBlock) {
    auto aes = NistCipher();
    Bytes enc = aes.Encrypt(kPlain).value();
    ASSERT_EQ(enc.size(), kPlain.size() + 16);
    // Padding must not disturb the blocks before it.
    EXPECT_EQ(Bytes(enc.begin(), enc.begin() + 64), kCipher);
    EXPECT_EQ(aes.Decrypt(enc).value(), kPlain);
}

TEST(Aes256Cbc, RoundTripsEveryLengthUpTo100) {
    auto aes = NistCipher();
    // A fixed seed makes a failing length fail again with the same bytes.
    std::mt19937 rng(7);
    for (size_t len = 0; len <= 100; ++len) {
        Bytes plain(len);
        for (auto& b : plain) b = static_cast<uint8_t>(rng());
        auto enc = aes.Encrypt(plain);
        ASSERT_TRUE(enc.ok()) << len;
        // Padding adds 1 to 16 bytes: lengths 0 and 15 give 16, length 16 gives 32, and 100 gives
        // 112.
        EXPECT_EQ(enc.value().size(), (len / 16 + 1) * 16) << len;
        auto dec = aes.Decrypt(enc.value());
        ASSERT_TRUE(dec.ok()) << len << ": " << dec.error();
        EXPECT_EQ(dec.value(), plain) << len;
    }
}

TEST(Aes256Cbc, ChainsFromTheIvSoEqualBlocksDiffer) {
    auto aes = NistCipher();
    Bytes twoEqualBlocks(32, 0x41);
    Bytes enc = aes.Encrypt(twoEqualBlocks, Padding::None).value();
    // Blocks enciphered independently would come out equal here; chaining mixes the first cipher
    // block into the second.
    EXPECT_NE(Bytes(enc.begin(), enc.begin() + 16), Bytes(enc.begin() + 16, enc.end()));
    // Same key and plain text with another vector, so only the vector can account for the
    // difference.
    auto other = Aes256Cbc::Create(kKey, Bytes(16, 0)).value();
    EXPECT_NE(other.Encrypt(twoEqualBlocks, Padding::None).value(), enc);
}

// Final plain blocks with a broken padding, enciphered raw; deciphering with padding must refuse every
// one of them rather than strip a guessed number of bytes.
TEST(Aes256Cbc, DecryptRejectsBadPadding) {
    auto aes = NistCipher();
    // A correct last block ends in n bytes of value n, with n from 1 to 16. Each case breaks one
    // part of that: 0x11 claims 17 bytes, and an ending of 01 02 claims two bytes that are not
    // both 02.
    struct Case {
        const char* what;
        std::string lastBlockHex;
    } cases[] = {
        {"pad byte zero", "000102030405060708090a0b0c0d0e00"},
        {"pad byte above block size", "000102030405060708090a0b0c0d0e11"},
        {"pad bytes disagree", "000102030405060708090a0b0c0d0102"},
        {"full pad block with one wrong byte", "10101010101010101010101010100f10"},
        {"pad byte 0xff", "000102030405060708090a0b0c0d0eff"},
    };
    for (const auto& c : cases) {
        Bytes plain = kPlain;
        Bytes last = FromHex(c.lastBlockHex);
        // Appended after four good blocks, so the broken one is last and is where the padding is
        // read.
        plain.insert(plain.end(), last.begin(), last.end());
        Bytes enc = aes.Encrypt(plain, Padding::None).value();
        auto dec = aes.Decrypt(enc);
        EXPECT_FALSE(dec.ok()) << c.what;
        // The message must mention the padding, or a refusal for some other reason would pass as
        // well.
        EXPECT_NE(dec.error().find("padding"), std::string::npos) << c.what << ": " << dec.error();
    }
    // The same construction with a correct padding is accepted, so the cases above fail for their padding.
    Bytes good = FromHex(
        "01020304050607"
        "090909090909090909");
    // Seven data bytes and nine of value 9 fill exactly one block.
    Bytes enc = aes.Encrypt(good, Padding::None).value();
    auto dec = aes.Decrypt(enc);
    ASSERT_TRUE(dec.ok()) << dec.error();
    EXPECT_EQ(dec.value(), FromHex("01020304050607"));
}

TEST(Aes256Cbc, RejectsWrongLengthsAndSizes) {
    auto aes = NistCipher();
    // Zero is refused too: padded cipher text has at least one block, even for empty plain text.
    for (size_t len : {0u, 1u, 15u, 17u, 33u}) {
        auto dec = aes.Decrypt(Bytes(len, 0));
        EXPECT_FALSE(dec.ok()) << len;
    }
    // The error must state the offending length.
    EXPECT_NE(aes.Decrypt(Bytes(17, 0)).error().find("17"), std::string::npos);
    EXPECT_FALSE(aes.Decrypt(Bytes(15, 0), Padding::None).ok());
    EXPECT_FALSE(aes.Encrypt(Bytes(15, 0), Padding::None).ok());
    EXPECT_TRUE(aes.Decrypt(Bytes(), Padding::None).ok());  // zero whole blocks is a valid raw input

    // One byte either side of the 32 required; a wrong key size is refused, not cut or filled up.
    EXPECT_FALSE(Aes256Cbc::Create(Bytes(31, 0), kIv).ok());
    EXPECT_FALSE(Aes256Cbc::Create(Bytes(33, 0), kIv).ok());
    EXPECT_FALSE(Aes256Cbc::Create(kKey, Bytes(15, 0)).ok());
    EXPECT_FALSE(Aes256Cbc::Create(kKey, Bytes()).ok());
}

}  // namespace
