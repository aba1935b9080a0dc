/*
 * Reads the cipher settings from JSON and checks them strictly. Load only fetches the bytes and
 * passes them to Parse, which checks the two phrases and then the salt, stopping at the first
 * fault. Each failure returns nothing and leaves a message in error that tells the place and kind
 * of fault but not the value found. The destructor overwrites the phrases and salt a config holds.
 */
#include "game/data/CipherConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace game {
namespace {

// Through a volatile pointer so the optimiser keeps the writes on memory about to be freed.
void WipeText(std::string& text) {
    volatile char* p = text.data();
    for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
    // Has to follow the loop, which takes its bound from size(); clearing first would leave
    // nothing to overwrite.
    text.clear();
}

// Gives 0 to 15 for a digit of either case, so 'b' and 'B' are both 11, and -1 for any other
// character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one string member; on a fault returns false with the member named in `error`.
bool ReadPhrase(const nlohmann::json& document, const char* member, const std::string& prefix,
                std::string& out, std::string& error) {
    auto it = document.find(member);
    if (it == document.end()) {
        error = prefix + member + ": missing";
        return false;
    }
    if (!it->is_string()) {
        error = prefix + member + ": expected a string, found " + it->type_name();
        return false;
    }
    out = it->get<std::string>();
    if (out.empty()) {
        error = prefix + member + ": must not be empty";
        return false;
    }
    return true;
}

}  // namespace

CipherConfig::~CipherConfig() {
    WipeText(keyNamePassPhrase);
    WipeText(cipherPassPhrase);
    volatile uint8_t* p = salt.data();
    for (size_t i = 0; i < salt.size(); ++i) p[i] = 0;
}

// The salt is not checked: an array of fixed size has no empty state, and all byte values are
// accepted.
std::string CipherConfig::Validate() const {
    if (keyNamePassPhrase.empty()) return "keyNamePassPhrase: must not be empty";
    if (cipherPassPhrase.empty()) return "cipherPassPhrase: must not be empty";
    return {};
}

std::optional<CipherConfig> CipherConfig::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file is not caught here; it reaches Parse as empty text and is reported as not
    // valid JSON.
    if (file.bad()) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return Parse(text.str(), path, error);
}

std::optional<CipherConfig> CipherConfig::Parse(std::string_view text, std::string_view fileName,
                                                std::string& error) {
    const std::string prefix = std::string(fileName) + ": ";
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        // The parser's own message would quote the text around the fault, and that text is key material.
        error = prefix + "not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = prefix + "expected an object, found " + document.type_name();
        return std::nullopt;
    }

    CipherConfig config;
    if (!ReadPhrase(document, "keyNamePassPhrase", prefix, config.keyNamePassPhrase, error))
        return std::nullopt;
    if (!ReadPhrase(document, "cipherPassPhrase", prefix, config.cipherPassPhrase, error))
        return std::nullopt;

    auto salt = document.find("salt");
    if (salt == document.end()) {
        error = prefix + "salt: missing";
        return std::nullopt;
    }
    if (!salt->is_string()) {
        error = prefix + "salt: expected a string of 16 hexadecimal digits, found " + salt->type_name();
        return std::nullopt;
    }
    const std::string& digits = salt->get_ref<const std::string&>();
    // Checked before the loop, which reads digits up to index 2 * SALT_SIZE - 1 without testing
    // the length again.
    if (digits.size() != 2 * SALT_SIZE) {
        error = prefix + "salt: expected 16 hexadecimal digits, found " + std::to_string(digits.size()) +
                " characters";
        return std::nullopt;
    }
    for (size_t i = 0; i < SALT_SIZE; ++i) {
        // Two digits make one byte, high digit first: "a3" gives 10 and 3, stored as 10 * 16 + 3 =
        // 163.
        int high = HexDigit(digits[2 * i]);
        int low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) {
            // The offset counts from the start of the salt string. For byte 3 it is 6 if the high
            // digit is wrong, otherwise 7; if both are wrong, the first is named.
            error = prefix + "salt: expected 16 hexadecimal digits, found another character at offset " +
                    std::to_string(high < 0 ? 2 * i : 2 * i + 1);
            return std::nullopt;
        }
        config.salt[i] = static_cast<uint8_t>(high * 16 + low);
    }
    // Removes a message left by an earlier call, so error is empty whenever a config is returned.
    error.clear();
    return config;
}

}  // namespace game
