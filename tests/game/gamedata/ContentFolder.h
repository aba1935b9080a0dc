#pragma once
// A throw-away data folder with the thirteen content tables enciphered the way the build ships them,
// one or two rows each, so loading can be run end to end and then broken one file at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/data/SecureStore.h"

namespace game::testing {

namespace fs = std::filesystem;

// File name -> plain JSON of that table, in loading order.
inline std::map<std::string, std::string> StarterTables() {
    return {
        {"item", R"({"items": [{"id": "FISH", "hungry": 30}, {"id": "MILK", "hungry": 10}]})"},
        {"specialitem", R"({"specialItems": [{"id": "KEY"}]})"},
        {"ending", R"({"endings": [{"id": "ENDING_SURVIVE"}]})"},
        {"system", R"({"systems": [{"id": "OTHER", "totalDay": 3}, {"id": "SYSTEM", "totalDay": 10}]})"},
        {"dialogue", R"({"dialogues": []})"},
        {"cutscenedialogue", R"({"cutSceneDialogues": []})"},
        {"cutscene", R"({"cutScenes": []})"},
        {"npc", R"({"npcs": [{"id": "BAKER"}, {"id": "GRANDMA"}]})"},
        {"quest", R"({"quests": []})"},
        {"itemsupplier", R"({"itemSuppliers": []})"},
        {"savepointupgrade", R"({"savePointUpgrade": []})"},
        {"achievement", R"({"achievements": []})"},
        {"hiddenstorynpc", R"({"hiddenStoryNpcs": []})"},
    };
}

class ContentFolder {
  public:
    explicit ContentFolder(const std::string& name)
        : root_(fs::path(::testing::TempDir()) / ("alleypaw_content_" + name)) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        for (const auto& [file, json] : StarterTables()) WriteTable(file, json);
    }
    ~ContentFolder() { fs::remove_all(root_); }

    const fs::path& root() const { return root_; }
    std::string path() const { return root_.string(); }

    // Enciphers `json` as the build does and writes it under `file`.
    void WriteTable(const std::string& file, const std::string& json) {
        auto sealed = SecureStore::Encrypt(std::string_view(json));
        ASSERT_TRUE(sealed.ok()) << sealed.error();
        WriteRaw(file, sealed.value() + "\n");
    }
    void WriteRaw(const std::string& relative, const std::string& bytes) {
        fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void Remove(const std::string& relative) { fs::remove(root_ / relative); }

  private:
    fs::path root_;
};

}  // namespace game::testing
