/*
 * Checks how the cipher settings are read: Parse turns JSON text into two pass phrases and eight
 * salt bytes, and Load does the same for a file on disk. Both return an empty optional on bad
 * input and put the reason in the caller's error string. That message starts with the file name as
 * it was passed in and does not quote a pass phrase.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/data/CipherConfig.h"

namespace game {
namespace {

// The salt mixes lower and upper case, so both have to be accepted.
const char* const GOOD =
    R"({"keyNamePassPhrase": "name phrase", "cipherPassPhrase": "cipher phrase", "salt": "0123456789abCDEF"})";

TEST(CipherConfig, ReadsTheShippedFileAndAGoodOne) {
    std::string error;
    // The store tests configure themselves from this same file, so they depend on it passing.
    auto shipped = CipherConfig::Load(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json", error);
    ASSERT_TRUE(shipped.has_value()) << error;

    auto config = CipherConfig::Parse(GOOD, "cipher.json", error);
    ASSERT_TRUE(config.has_value()) << error;
    EXPECT_EQ(config->keyNamePassPhrase, "name phrase");
    EXPECT_EQ(config->cipherPassPhrase, "cipher phrase");
    // Two digits make one byte, in text order: "01" gives 0x01 and "EF" the last byte, 0xef.
    const std::array<uint8_t, 8> salt = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    EXPECT_EQ(config->salt, salt);
}

TEST(CipherConfig, BadFilesNameTheFileAndTheMemberButNoValue) {
    // Salts of 15 and 17 digits lie on either side of the required 16. Offset 8 counts from 0, as
    // eight good digits precede the g. The bare number has 16 digits but is refused for not being
    // a string.
    const struct {
        const char* text;
        const char* mentions;  // besides the file name
    } cases[] = {
        {R"({"cipherPassPhrase": "secret-b", "salt": "0011223344556677"})", "keyNamePassPhrase: missing"},
        {R"({"keyNamePassPhrase": "secret-a", "salt": "0011223344556677"})", "cipherPassPhrase: missing"},
        {R"({"keyNamePassPhrase": "secret-a", "cipherPassPhrase": "secret-b"})", "salt: missing"},
        {R"({"keyNamePassPhrase": 12, "cipherPassPhrase": "secret-b", "salt": "0011223344556677"})",
         "keyNamePassPhrase: expected a string"},
        {R"({"keyNamePassPhrase": "secret-a", "cipherPassPhrase": "", "salt": "0011223344556677"})",
         "cipherPassPhrase: must not be empty"},
        {R"({"keyNamePassPhrase": "secret-a", "cipherPassPhrase": "secret-b", "salt": "001122334455667"})",
         "salt: expected 16 hexadecimal digits, found 15"},
        {R"({"keyNamePassPhrase": "secret-a", "cipherPassPhrase": "secret-b", "salt": "00112233445566778"})",
         "salt: expected 16 hexadecimal digits, found 17"},
        {R"({"keyNamePassPhrase": "secret-a", "cipherPassPhrase": "secret-b", "salt": "00112233g4556677"})",
         "salt: expected 16 hexadecimal digits, found another character at offset 8"},
        {R"({"keyNamePassPhrase": "secret-a", "cipherPassPhrase": "secret-b", "salt": 1122334455667788})",
         "salt: expected a string"},
        {R"({"keyNamePassPhrase": "secret-a", "cipherPassPhrase": "secret-b", "salt": "0011)",
         "not valid JSON"},
        {R"(["secret-a"])", "expected an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CipherConfig::Parse(c.text, "config/cipher.json", error).has_value()) << c.mentions;
        // With position 0, rfind can match only at the start, which makes this a prefix test.
        EXPECT_EQ(error.rfind("config/cipher.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // The pass phrases in the table contain "secret", so finding it would mean a value was
        // quoted.
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
    }
}

TEST(CipherConfig, LoadNamesAMissingFileAndReadsFromDisk) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "cipherconfig_load";
    std::filesystem::create_directories(dir);
    const std::string missing = (dir / "absent.json").string();
    std::string error;
    EXPECT_FALSE(CipherConfig::Load(missing, error).has_value());
    EXPECT_NE(error.find(missing), std::string::npos) << error;

    const std::string broken = (dir / "broken.json").string();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(broken) << R"({"keyNamePassPhrase": "a", "cipherPassPhrase": "b", "salt": "xyz"})";
    EXPECT_FALSE(CipherConfig::Load(broken, error).has_value());
    EXPECT_EQ(error.rfind(broken + ": salt: ", 0), 0u) << error;

    const std::string good = (dir / "good.json").string();
    std::ofstream(good) << GOOD;
    EXPECT_TRUE(CipherConfig::Load(good, error).has_value()) << error;
    // Only EXPECT checks come before this line, so a failed one still reaches the clean-up.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
