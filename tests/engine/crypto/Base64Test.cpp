/*
 * Checks the Base64 encoder and decoder against the RFC 4648 vectors, by round trips and with
 * malformed text. The encoder works for any bytes and pads to a multiple of four, while the
 * decoder returns a result that carries either the bytes or an error text. Decoding is strict, so
 * each accepted text is the one the encoder would have written.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/crypto/Base64.h"

namespace {

using engine::Base64Decode;
using engine::Base64Encode;
using engine::Bytes;
using engine::ToBytes;

TEST(Base64, Rfc4648Vectors) {
    // Lengths 0 to 6 cover each remainder modulo 3 twice, and with it endings of no, one and two
    // pads.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        auto dec = Base64Decode(encoded);
        ASSERT_TRUE(dec.ok()) << encoded << ": " << dec.error();
        EXPECT_EQ(dec.value(), ToBytes(plain));
    }
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)).value(), all);
    // "+" and "/" are the last two letters; both must come out for 0xfb 0xff.
    EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff}), "+/8=");

    std::mt19937 rng(3);
    for (size_t len = 0; len <= 100; ++len) {
        Bytes b(len);
        for (auto& x : b) x = static_cast<uint8_t>(rng());
        std::string text = Base64Encode(b);
        // Three bytes become four letters, rounded up: 1 byte gives 4, 4 bytes give 8, 100 give
        // 136.
        EXPECT_EQ(text.size(), (len + 2) / 3 * 4);
        EXPECT_EQ(Base64Decode(text).value(), b) << len;
    }
}

// Strict decoding: each of these must fail as a whole, never decode a prefix.
TEST(Base64, RejectsMalformedInput) {
    // Many cases have a length divisible by 4, so the length check alone cannot reject them. In
    // "Zh==" the h is 33, binary 100001, and its low four bits belong to no byte; the valid
    // spelling is "Zg==".
    const std::pair<std::string, const char*> cases[] = {
        {"Zg", "missing padding"},
        {"Zg=", "length not a multiple of 4"},
        {"Zm9vY", "length not a multiple of 4"},
        {"Zm9v\n", "trailing newline"},
        {"Zm9v\r\n\r\n", "trailing CRLF (length fits)"},
        {" Zm9v   ", "surrounding spaces"},
        {"Zm9v\nYmFy", "line break inside"},
        {"Zm9v\tYmF", "tab inside"},
        {"Zm-v", "url-safe alphabet '-'"},
        {"Zm_v", "url-safe alphabet '_'"},
        {"Zm9v!mFy", "punctuation"},
        {std::string("Zm9\0", 4), "NUL byte"},
        {"Zm9\xc3", "non-ASCII byte"},
        {"====", "padding only"},
        {"Z===", "three padding characters"},
        {"Zg=A", "padding followed by data"},
        {"Zm8=Zm8=", "padding in the middle"},
        {"Zh==", "non-zero bits under two pads"},
        {"Zm9=", "non-zero bits under one pad"},
    };
    for (const auto& [text, what] : cases) {
        auto dec = Base64Decode(text);
        EXPECT_FALSE(dec.ok()) << what;
        EXPECT_FALSE(dec.error().empty()) << what;
    }
}

TEST(Base64, ErrorNamesOffsetAndPrintsNoRawControlBytes) {
    // Six good letters come first, so the control byte sits at offset 6, counted from zero. The y
    // ends the hex escape because it is not a hex digit.
    auto dec = Base64Decode("Zm9vYm\x01y");
    ASSERT_FALSE(dec.ok());
    EXPECT_NE(dec.error().find("offset 6"), std::string::npos) << dec.error();
    EXPECT_NE(dec.error().find("0x01"), std::string::npos) << dec.error();
    EXPECT_EQ(dec.error().find('\x01'), std::string::npos);
}

}  // namespace
