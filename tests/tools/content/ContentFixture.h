#pragma once
// The fixture tables as JSON documents that a test may break, written to a fresh folder for the tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace content_test {

inline const std::string kFixtureTables = std::string(ALLEYPAW_SOURCE_DIR) + "/tests/fixtures/content/tables";
inline const std::string kShippedTables = std::string(ALLEYPAW_SOURCE_DIR) + "/content/tables";
inline const std::string kCipherConfig = std::string(ALLEYPAW_SOURCE_DIR) + "/config/cipher.json";

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Table name ("npc") -> document, read from a folder of "<name>.json" files.
using Tables = std::map<std::string, nlohmann::json>;

inline Tables ReadTables(const std::string& folder) {
    Tables tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        tables[entry.path().stem().string()] = nlohmann::json::parse(ReadFile(entry.path()));
    }
    return tables;
}

// A new, empty folder under the test temp dir, named after the running test.
inline std::filesystem::path FreshFolder(const std::string& suffix = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two runs of the suite at once (two build folders) out of each other's way.
    std::string name =
        std::string(info->test_suite_name()) + "_" + info->name() + suffix + "_" + std::to_string(::getpid());
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteTables(const Tables& tables, const std::filesystem::path& folder) {
    for (const auto& [name, document] : tables) WriteFile(folder / (name + ".json"), document.dump(2));
}

}  // namespace content_test
