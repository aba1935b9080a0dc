/*
 * Checks that a table is valid JSON, enciphers its text through SecureStore and puts the result in
 * place by a temporary file and a rename. Each step returns its message at once, so the target
 * path is not touched until the enciphered text has been fully written.
 */
#include "tools/content/Encipher.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "game/data/SecureStore.h"
#include "game/data/TableParser.h"

namespace content {

std::string EncipherFile(const std::string& inPath, const std::string& outPath,
                         const std::string& cipherConfigPath) {
    std::string error = game::SecureStore::Configure(cipherConfigPath);
    if (!error.empty()) return error;

    std::ifstream in(inPath, std::ios::binary);
    if (!in) return inPath + ": cannot be read";
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        nlohmann::json parsed = nlohmann::json::parse(text);  // also refuses text that is not UTF-8
        (void)parsed;
    } catch (const nlohmann::json::exception& e) {
        return inPath + ": not valid JSON: " + game::JsonErrorText(e);
    }

    // The text goes in as read, not as parsed and dumped again, so spacing and member order stay
    // as authored.
    auto enciphered = game::SecureStore::Encrypt(std::string_view(text));
    if (!enciphered.ok()) return inPath + ": cannot be enciphered: " + enciphered.error();

    // Written beside the target and renamed over it, so a reader never sees half a table.
    const std::string temporary = outPath + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return outPath + ": cannot be written";
        out << enciphered.value();
        // Closing flushes the buffered bytes, so a full disk may show up only in the test after
        // it.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return outPath + ": cannot be written";
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, outPath, ec);
    if (ec) {
        std::remove(temporary.c_str());
        return outPath + ": cannot be written: " + ec.message();
    }
    return {};
}

}  // namespace content
