#pragma once
// Base of the game fixtures that load hand-made tables: a headless runtime over an in-memory store,
// and a folder per test into which the tables are written enciphered, as the build ships them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Picture.h"
#include "game/data/SecureStore.h"

namespace game_test {

class TableFolderTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Runtime> runtime;
    std::filesystem::path folder;  // removed again after the test

    // A plain white picture of w x h pixels under a name.
    static engine::PicturePtr Picture(const std::string& name, int w, int h) {
        engine::Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 255)};
        return engine::Picture::FromImage(name, image);
    }

    void SetUp() override {
        game::SecureStore::Reset();
        ASSERT_EQ(game::SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        ASSERT_EQ(game::SecureStore::Open(":memory:"), "");
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeDef{7});
    }

    void TearDown() override {
        runtime.reset();
        game::SecureStore::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Makes this test's folder ("<prefix>_<test name>") and writes the tables in `empty` with no rows.
    void NewFolder(const std::string& prefix, std::initializer_list<const char*> empty) {
        folder = std::filesystem::path(::testing::TempDir()) /
                 (prefix + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        for (const char* table : empty) Write(table, nlohmann::json::object());
    }

    void Write(const std::string& name, const nlohmann::json& doc) {
        auto enciphered = game::SecureStore::Encrypt(std::string_view(doc.dump()));
        ASSERT_TRUE(enciphered.ok());
        std::ofstream(folder / name) << enciphered.value();
    }
};

}  // namespace game_test
