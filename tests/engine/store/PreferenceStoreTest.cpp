// Behaviour both stores share, run against each: the memory store stands in for the file store in game
// tests, so any difference between them would hide faults there.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/TempDir.h"

namespace {

using engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        auto opened = engine::OpenPreferenceStore(GetParam() ? dir_.File("prefs.db") : ":memory:");
        ASSERT_TRUE(opened.ok()) << opened.error;
        store_ = std::move(opened.store);
    }
    test::TempDir dir_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreTest, StoresIntsAndTextsAndReplacesThem) {
    PreferenceStore& s = *store_;
    EXPECT_EQ(s.GetInt("INT_LANGUAGE", 0), 0);
    EXPECT_EQ(s.GetString("IS_ENABLE_BGM", "none"), "none");
    EXPECT_FALSE(s.HasKey("INT_LANGUAGE"));

    ASSERT_TRUE(s.SetInt("INT_LANGUAGE", 2).ok());
    ASSERT_TRUE(s.SetString("IS_ENABLE_BGM", "True").ok());
    EXPECT_EQ(s.GetInt("INT_LANGUAGE", 0), 2);
    EXPECT_EQ(s.GetString("IS_ENABLE_BGM", ""), "True");

    s.SetInt("INT_LANGUAGE", 3);
    s.SetString("IS_ENABLE_BGM", "False");
    EXPECT_EQ(s.GetInt("INT_LANGUAGE", 0), 3);
    EXPECT_EQ(s.GetString("IS_ENABLE_BGM", ""), "False");

    s.SetInt("min", INT_MIN);
    s.SetInt("max", INT_MAX);
    EXPECT_EQ(s.GetInt("min", 0), INT_MIN);
    EXPECT_EQ(s.GetInt("max", 0), INT_MAX);
}

// A name holds one value: reading it as the other type gives the default, and writing the other type
// replaces the value rather than keeping one of each.
TEST_P(PreferenceStoreTest, OtherTypeReadsAsDefault) {
    PreferenceStore& s = *store_;
    s.SetString("n", "123");
    EXPECT_EQ(s.GetInt("n", -1), -1);
    EXPECT_TRUE(s.HasKey("n"));
    s.SetInt("n", 7);
    EXPECT_EQ(s.GetString("n", "dflt"), "dflt");
    EXPECT_EQ(s.GetInt("n", -1), 7);
    s.SetString("n", "");
    EXPECT_EQ(s.GetInt("n", -1), -1);
    EXPECT_EQ(s.GetString("n", "dflt"), "");  // an empty text is a value, not an absence
    EXPECT_EQ(s.Keys(), std::vector<std::string>{"n"});
}

TEST_P(PreferenceStoreTest, DeleteKeyDeleteAllAndKeys) {
    PreferenceStore& s = *store_;
    s.SetInt("b", 1);
    s.SetString("a", "x");
    s.SetInt("c", 3);
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "b", "c"}));

    EXPECT_TRUE(s.DeleteKey("b").ok());
    EXPECT_TRUE(s.DeleteKey("never-written").ok());
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetInt("b", 9), 9);
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "c"}));

    EXPECT_TRUE(s.DeleteAll().ok());
    EXPECT_TRUE(s.Keys().empty());
    EXPECT_FALSE(s.HasKey("a"));
    s.SetInt("a", 5);  // the store keeps working after being emptied
    EXPECT_EQ(s.GetInt("a", 0), 5);
    EXPECT_TRUE(s.Flush().ok());
}

// Names are data: quotes, SQL words, NUL bytes and near-identical names must each be their own name.
TEST_P(PreferenceStoreTest, AwkwardNamesAndValuesAreStoredAsGiven) {
    PreferenceStore& s = *store_;
    const std::vector<std::string> names = {
        "'",   "\"quoted\"", "x'); DROP TABLE preferences; --",      "a' OR '1'='1",
        "",    " padded ",   "\xea\xb3\xa0\xec\x96\x91\xec\x9d\xb4", std::string("nul\0inside", 10),
        "nul", "%_*?",
    };
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_TRUE(s.SetString(names[i], names[i] + "|" + std::to_string(i)).ok());
    ASSERT_TRUE(s.Flush().ok());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(s.GetString(names[i], "?"), names[i] + "|" + std::to_string(i));

    auto keys = s.Keys();
    auto sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(keys, sorted);

    // Deleting the SQL-looking name removes only that name.
    s.DeleteKey("x'); DROP TABLE preferences; --");
    EXPECT_EQ(s.Keys().size(), names.size() - 1);
    EXPECT_EQ(s.GetString("a' OR '1'='1", "?"), "a' OR '1'='1|3");
    EXPECT_FALSE(s.HasKey("a' OR '1'='2"));

    std::string big(200 * 1024, 'v');
    big[100] = '\'';
    s.SetString("big", big);
    EXPECT_EQ(s.GetString("big", ""), big);
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(OpenPreferenceStore, MemoryPathGivesAFreshMemoryStore) {
    auto a = engine::OpenPreferenceStore(":memory:");
    auto b = engine::OpenPreferenceStore(":memory:");
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(a.store.get()), nullptr);
    a.store->SetInt("k", 1);
    EXPECT_FALSE(b.store->HasKey("k"));
}

}  // namespace
