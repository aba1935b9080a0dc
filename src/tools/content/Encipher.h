#pragma once
// `alleypaw-content encipher`: one plain JSON table into the file the game reads, Base64 text of the
// table's UTF-8 JSON under the game's cipher, with no header or check value.
#include <string>

namespace content {

// Reads `inPath`, which must be valid JSON (a broken table is refused here, not at start-up), enciphers
// it with the settings of `cipherConfigPath` and writes `outPath` whole: a failed run leaves no partial
// file. Empty on success, else a message naming the file and the fault.
std::string EncipherFile(const std::string& inPath, const std::string& outPath,
                         const std::string& cipherConfigPath);

}  // namespace content
