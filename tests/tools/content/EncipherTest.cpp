// Enciphered tables must read back through the game's own loader, record for record.
#include <gtest/gtest.h>

#include <filesystem>

#include "ContentFixture.h"
#include "engine/core/Runtime.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "tools/content/ContentTables.h"
#include "tools/content/Encipher.h"

namespace {

using namespace content_test;
namespace fs = std::filesystem;

// GameData is reached through a static instance and SecureStore through static calls, so both
// outlive a single object; TearDown resets the store so that a cipher configuration set by one
// test does not carry over into the next.
class EncipherTest : public ::testing::Test {
  protected:
    void TearDown() override { game::SecureStore::Reset(); }

    // Runs GameData on `folder` until it is ready or gives up.
    game::GameData* LoadWithGame(const std::string& folder, bool scanAssets) {
        // The folder and the scan flag are the settings a caller varies; the rest of the
        // definition keeps its defaults.
        game::GameDataDef def;
        def.dataFolder = folder;
        def.scanAssetFolders = scanAssets;
        runtime_.CreateObject("GameData")->AddComponent<game::GameData>(def);
        // Loading advances with the runtime's frames, so they are pumped by hand, at most 120 of
        // them or two seconds of game time. The loop also stops when the instance is null, which
        // is why callers assert on the pointer first. A load still unfinished after the last frame
        // is returned as it is, so callers must check IsReady as well.
        for (int frame = 0; frame < 120 && game::GameData::instance && !game::GameData::instance->IsReady() &&
                            !game::GameData::instance->IsFailed();
             ++frame) {
            runtime_.Frame(1.0 / 60);
        }
        return game::GameData::instance;
    }

    engine::Runtime runtime_;
};

// Identifiers of a plain table in file order, and of a loaded dictionary in filing order.
std::vector<std::string> PlainIds(const nlohmann::json& document, const char* arrayKey) {
    // at() throws on an absent array or id, so a renamed key in the plain table ends the test with
    // an error instead of comparing two empty lists.
    std::vector<std::string> ids;
    for (const auto& record : document.at(arrayKey)) ids.push_back(record.at("id").get<std::string>());
    return ids;
}

template <class Record>
std::vector<std::string> LoadedIds(const game::Dictionary<std::string, Record>& dic) {
    // Keeps the dictionary's iteration order; the callers compare whole vectors, so a record that
    // is lost, added or moved shows up as a difference.
    std::vector<std::string> ids;
    for (const auto& [id, record] : dic) ids.push_back(id);
    return ids;
}

// Each plain table is enciphered into a fresh folder, the game's loader reads that folder, and the
// result is compared with the plain JSON the tables came from.
TEST_F(EncipherTest, EveryShippedTableReadsBackThroughTheGameLoader) {
    const fs::path out = FreshFolder();
    for (const content::TableFile& table : content::TABLE_FILES) {
        const std::string name(table.name);
        // The output carries the bare table name without an extension. An empty string means
        // success, so a failure prints the returned error together with the table's name.
        ASSERT_EQ(content::EncipherFile(kShippedTables + "/" + name + ".json", (out / name).string(),
                                        kCipherConfig),
                  "")
            << name;
        // Base64 text and nothing else: no header, no line breaks, no plain JSON.
        EXPECT_EQ(ReadFile(out / name)
                      .find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos)
            << name;
    }

    // Asset scanning is off because this folder holds nothing but the enciphered tables.
    game::GameData* data = LoadWithGame(out.string(), false);
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->IsReady()) << data->loadError();

    const Tables plain = ReadTables(kShippedTables);
    // The second argument names the array inside the plain document. It follows no single pattern,
    // as "savePointUpgrade" is singular while the others are plural, so each is spelled out.
    EXPECT_EQ(LoadedIds(data->ItemDic()), PlainIds(plain.at("item"), "items"));
    EXPECT_EQ(LoadedIds(data->SpecialItemDic()), PlainIds(plain.at("specialitem"), "specialItems"));
    EXPECT_EQ(LoadedIds(data->EndingDic()), PlainIds(plain.at("ending"), "endings"));
    EXPECT_EQ(LoadedIds(data->DialogueDic()), PlainIds(plain.at("dialogue"), "dialogues"));
    EXPECT_EQ(LoadedIds(data->CutSceneDialogueDic()),
              PlainIds(plain.at("cutscenedialogue"), "cutSceneDialogues"));
    EXPECT_EQ(LoadedIds(data->CutSceneDic()), PlainIds(plain.at("cutscene"), "cutScenes"));
    EXPECT_EQ(LoadedIds(data->NpcDic()), PlainIds(plain.at("npc"), "npcs"));
    EXPECT_EQ(LoadedIds(data->QuestDic()), PlainIds(plain.at("quest"), "quests"));
    EXPECT_EQ(LoadedIds(data->ItemSupplierDic()), PlainIds(plain.at("itemsupplier"), "itemSuppliers"));
    EXPECT_EQ(LoadedIds(data->SavePointUpgradeDic()),
              PlainIds(plain.at("savepointupgrade"), "savePointUpgrade"));
    EXPECT_EQ(LoadedIds(data->AchievementDic()), PlainIds(plain.at("achievement"), "achievements"));
    EXPECT_EQ(LoadedIds(data->HiddenStoryNpcDic()), PlainIds(plain.at("hiddenstorynpc"), "hiddenStoryNpcs"));

    // Values and built indexes survive, not just identifiers; non-ASCII text too would break here.
    const game::SystemItem& system = data->GetSystem();
    // These two numbers are pinned to the shipped system table and have to change along with it.
    EXPECT_EQ(system.totalDay, 10);
    EXPECT_EQ(system.totalTime, 300);
    EXPECT_EQ(system.savePointUpgradeList,
              plain.at("system")["systems"][0]["savePointUpgradeList"].get<std::vector<std::string>>());
    // NPC_1 has to stay in the shipped table, since the result of Find is dereferenced directly.
    const game::NpcItem& npc = *data->NpcDic().Find("NPC_1");
    // One dialogue entry per level with both ends included, hence the + 1: levels 0 to 5, for
    // instance, would make 6 entries.
    EXPECT_EQ(npc.npcDialogueDictionary.Count(), system.npcEndingLikeLevel - system.npcLikeMinLevel + 1);
    // This index is looked up by number, so it shows that the loader built it from the quest
    // records and did not just copy them.
    EXPECT_EQ(npc.questDictionary.Find(2)->questId, "QUEST_1");
    EXPECT_EQ(data->QuestDic().Find("QUEST_2")->questDialogueDictionary.Count(), 2);
}

TEST_F(EncipherTest, TheBuiltDataFolderAndFixtureLoadWithTheirAssets) {
    // Nothing is enciphered in this test, so the store gets its configuration here, before the
    // first load needs it.
    game::SecureStore::Configure(kCipherConfig);
    for (const std::string& folder :
         {std::string(ALLEYPAW_DATA_DIR), std::string(ALLEYPAW_BINARY_DIR) + "/fixtures/content"}) {
        // Scanning is on this time, which is what fills the sprite and animator dictionaries
        // checked below.
        game::GameData* data = LoadWithGame(folder, true);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->IsReady()) << folder << ": " << data->loadError();
        EXPECT_NE(data->SpriteFileDic().Find("achivement_incomplete"), nullptr) << folder;
        EXPECT_NE(data->RuntimeAnimatorControllerDic().Find("supplier_fish_stall"), nullptr) << folder;
        // Both passes reach their GameData through the one static instance, so the first is
        // destroyed, and a frame run, before the second is added.
        runtime_.Destroy(data->gameObject());
        runtime_.Frame(1.0 / 60);
    }
}

TEST_F(EncipherTest, RefusesInputItCannotMakeATableOf) {
    const fs::path dir = FreshFolder();
    // An empty list is still a valid table; the last case expects this file to be accepted.
    WriteFile(dir / "good.json", R"({"items": []})");
    WriteFile(dir / "broken.json", R"({"items": [)");
    // The byte E9 opens a multi-byte sequence in UTF-8, but a quote follows it, so the text is not
    // UTF-8 and must be refused as JSON.
    WriteFile(dir / "latin1.json", "{\"items\": [{\"id\": \"caf\xe9\"}]}");
    // A configuration in which the salt is the field expected to be refused; the error has to name
    // both the file and that field.
    WriteFile(dir / "cipher.json", R"({"keyNamePassPhrase": "a", "cipherPassPhrase": "b", "salt": "12"})");
    const std::string out = (dir / "out").string();
    // `expected` is a part of the error text; left empty, it stands for a run that must succeed.
    struct Case {
        std::string in, config, expected;
    } cases[] = {
        {(dir / "broken.json").string(), kCipherConfig, "broken.json: not valid JSON"},
        {(dir / "latin1.json").string(), kCipherConfig, "latin1.json: not valid JSON"},
        {(dir / "absent.json").string(), kCipherConfig, "absent.json: cannot be read"},
        {(dir / "good.json").string(), (dir / "cipher.json").string(), "cipher.json: salt"},
        {(dir / "good.json").string(), (dir / "none.json").string(), "none.json"},
        {(dir / "good.json").string(), kCipherConfig, ""},
    };
    for (const Case& c : cases) {
        // The cases share one output path. Removing it first means that a file found afterwards
        // was written by this case; removing an absent file is no error.
        fs::remove(out);
        std::string error = content::EncipherFile(c.in, out, c.config);
        if (c.expected.empty()) {
            EXPECT_EQ(error, "");
            EXPECT_TRUE(fs::exists(out));
        } else {
            EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
            EXPECT_FALSE(fs::exists(out)) << c.in << " left an output file";
        }
        // The ".part" file must be gone after a success as well as after a refusal.
        EXPECT_FALSE(fs::exists(out + ".part"));
    }
}

}  // namespace
