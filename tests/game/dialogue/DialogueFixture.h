/*
 * Runs the dialogue windows on content that each test can choose. SetUp first configures the
 * cipher, because the tables are stored encrypted, then writes the tables and texts into a folder
 * and swaps the shell's GameData for one that loads them. The language is chosen and the
 * characters are installed after that. What the windows ask of the characters ends up in one log,
 * in call order, for the test to compare. Tables are read once at that point, so a test has to
 * change its members before SetUp runs.
 */
#pragma once
// The shell with the dialogue windows over a tiny dialogue table ("SYSTEM" with 100 experience a
// level), texts in English and Korean, portrait pictures for two characters, and a recording stand-in
// for the character manager behind DialogueNpcLink.
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueEffectUI.h"
#include "game/dialogue/DialogueFavorUI.h"
#include "game/dialogue/DialogueNpcLink.h"
#include "game/dialogue/DialoguePresentUI.h"
#include "game/dialogue/DialogueSelectUI.h"
#include "game/dialogue/DialogueUI.h"
#include "game/shell/ShellFixture.h"

namespace dialoguetest {

using namespace game;
using Log = std::vector<std::string>;

// Calls are logged as short texts such as "favor NPC_1", so a test can compare the whole sequence
// with one vector. Portraits come from the map, which a test may edit while a conversation runs.
struct FakeCharacters : DialogueNpcLink {
    Log log;
    std::map<std::string, std::string> portraits = {{"NPC_1", "npc_1_portrait"}, {"NPC_2", "npc_2_portrait"}};
    void ResumePlay() override { log.push_back("resume"); }
    bool PortraitSpriteId(const std::string& npcId, std::string& spriteId) override {
        auto it = portraits.find(npcId);
        // An unknown character gives false and leaves spriteId untouched, so callers have to look
        // at the result before using it.
        if (it == portraits.end()) return false;
        spriteId = it->second;
        return true;
    }
    void FavorDialogue(const std::string& npcId) override { log.push_back("favor " + npcId); }
    void PresentDialogue(const std::string& npcId) override { log.push_back("present " + npcId); }
};

class DialogueFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        WriteTables();
        WriteTexts("en.json", {{"NPC_1", "Mina"},
                               {"NPC_2", "Old Joon"},
                               {"PLAYER", "Cat"},
                               {"HELLO", "Hi!"},
                               {"MIXED", "가é😺b"},
                               {"MEOW", "Meow."},
                               {"EMPTY", ""},
                               {"DIALOGUE_SELECT_RUN", "Leave"},
                               {"DIALOGUE_SELECT_FAVOR", "Favour"},
                               {"DIALOGUE_SELECT_PRESENT", "Present"}});
        WriteTexts("ko.json", {{"NPC_1", "미나"},
                               {"DIALOGUE_SELECT_RUN", "떠나기"},
                               {"DIALOGUE_SELECT_FAVOR", "부탁"},
                               {"DIALOGUE_SELECT_PRESENT", "선물"}});
        ReplaceGameData();
        SwitchLanguage(LocalizationManager::LANGUAGE_ENGLISH);
        DialogueNpcLink::InstallInShell(&characters);
    }
    void TearDown() override {
        // The link holds a pointer to the characters member. It is taken out before the shell is
        // torn down, so nothing can call into the fixture once it is gone.
        DialogueNpcLink::InstallInShell(nullptr);
        ShellFixture::TearDown();
    }

    void WriteTables() {
        auto write = [&](const std::string& name, const nlohmann::json& doc) {
            // The dumped JSON is a temporary that lives until the end of this statement, so the
            // view over it is valid for the call to Encrypt and no longer.
            auto enciphered = SecureStore::Encrypt(std::string_view(doc.dump()));
            ASSERT_TRUE(enciphered.ok());
            std::ofstream(folder_ / name) << enciphered.value();
        };
        // These tables get a file with an empty object, so loading finds each of them but reads no
        // records.
        for (const char* table : {"achievement", "cutscene", "cutscenedialogue", "ending", "hiddenstorynpc",
                                  "itemsupplier", "specialitem"})
            write(table, nlohmann::json::object());
        write("savepointupgrade", {{"savePointUpgrade", nlohmann::json::array()}});
        // The inner braces wrap the single system record in an array, the form the table expects.
        write("system", {{"systems", {system}}});
        // A member left null writes an empty object; one set by the test is wrapped under its
        // table key. The next two lines follow the same rule.
        write("npc", npcs.is_null() ? nlohmann::json::object() : nlohmann::json{{"npcs", npcs}});
        write("quest", quests.is_null() ? nlohmann::json::object() : nlohmann::json{{"quests", quests}});
        write("item", items.is_null() ? nlohmann::json::object() : nlohmann::json{{"items", items}});
        nlohmann::json lines = nlohmann::json::array();
        for (auto [id, speaker, content] :
             std::initializer_list<std::array<const char*, 3>>{{"L_HELLO", "NPC_1", "HELLO"},
                                                               {"L_MIXED", "NPC_1", "MIXED"},
                                                               {"L_CAT", "PLAYER", "MEOW"},
                                                               {"L_JOON", "NPC_2", "HELLO"},
                                                               {"L_EMPTY", "NPC_1", "EMPTY"}})
            lines.push_back(
                {{"id", id}, {"speakerLocalizationId", speaker}, {"contentLocalizationId", content}});
        for (const auto& line : extraLines) lines.push_back(line);
        write("dialogue", {{"dialogues", lines}});
    }

    // Texts are written as plain JSON, unlike the encrypted tables. Binary mode keeps the bytes as
    // dumped on platforms that translate line ends.
    void WriteTexts(const std::string& file, const std::map<std::string, std::string>& texts) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& [key, value] : texts) items.push_back({{"key", key}, {"value", value}});
        std::ofstream(folder_ / file, std::ios::binary) << nlohmann::json{{"items", items}}.dump();
    }

    // The shell's GameData holds no tables; this one reads the tables above.
    void ReplaceGameData() {
        // The old object gets a frame to go before its successor takes over GameData::instance,
        // which the loop below polls.
        rt->Destroy(GameData::instance->gameObject());
        Step();
        GameDataDef data;
        data.dataFolder = folder_.string();
        data.scanAssetFolders = false;
        data.audioClips = {shelltest::SilentClip("button", 100)};
        std::vector<std::string> names = {"npc_1_portrait", "npc_2_portrait"};
        names.insert(names.end(), extraSprites.begin(), extraSprites.end());
        for (const std::string& name : names) {
            // A 6 by 6 picture with four bytes a pixel needs 144 bytes; the tests look at a
            // portrait's name, not at its pixels.
            engine::Image image{6, 6, std::vector<uint8_t>(6 * 6 * 4, 200)};
            data.sprites.push_back(engine::Picture::FromImage(name, image));
        }
        rt->CreateObject("GameData")->AddComponent<GameData>(data);
        // Loading is given at most 100 frames and the loop ends early on success or failure, so a
        // broken table reports its loadError instead of hanging.
        for (int i = 0; i < 100 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            Step();
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
    }

    // A widget that is missing and one that is hidden both give false, so a path should also be
    // expected visible somewhere to prove its spelling.
    bool Shown(const std::string& path) {
        engine::AutomationWidget w;
        return automation->findWidget(path, w) && w.visible;
    }
    bool Shown(ShellWindow* w) const { return w->IsShown(); }
    // Frames until `seconds` of real time have passed (the headless step advances both clocks).
    void Real(double seconds) { Wait(seconds); }

    FakeCharacters characters;
    // Tables a test sets before SetUp; null: none.
    nlohmann::json system = {{"id", "SYSTEM"}, {"npcLikeMaxExp", 100}};
    nlohmann::json npcs, quests, items;
    nlohmann::json extraLines = nlohmann::json::array();
    std::vector<std::string> extraSprites;
};

}  // namespace dialoguetest
