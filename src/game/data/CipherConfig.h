#pragma once
// The settings behind the game's one cipher: two pass phrases and an 8-byte salt, read from a small JSON
// file (config/cipher.json, copied into the data folder) that the game and the content tool share.
// Every installation must use the same values, or content files and cloud saves stop reading.
//
//   { "keyNamePassPhrase": "...", "cipherPassPhrase": "...", "salt": "16 hexadecimal digits" }
//
// Messages name the file and the member at fault, never a value: the values are key material.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class CipherConfig {
  public:
    static constexpr size_t SALT_SIZE = 8;

    std::string keyNamePassPhrase;  // derives the salt of the store's hashed names
    std::string cipherPassPhrase;   // derives the cipher key and initialisation vector
    std::array<uint8_t, SALT_SIZE> salt{};

    // The settings read from `path`, or nothing with `error` set ("<path>: <member>: <what is wrong>").
    static std::optional<CipherConfig> Load(const std::string& path, std::string& error);
    // Same rules on text already read; `fileName` only names the source in messages.
    static std::optional<CipherConfig> Parse(std::string_view text, std::string_view fileName,
                                             std::string& error);
    // Empty when both phrases are non-empty; otherwise which one is not.
    std::string Validate() const;

    ~CipherConfig();  // wipes the phrases and salt
    CipherConfig() = default;
    CipherConfig(const CipherConfig&) = default;
    CipherConfig& operator=(const CipherConfig&) = default;
    CipherConfig(CipherConfig&&) = default;
    CipherConfig& operator=(CipherConfig&&) = default;
};

}  // namespace game
