/*
 * Sets up everything the achievement manager depends on but leaves the manager itself to the test:
 * SetUp writes the tables, brings up texts, sound, game data, window shell and upgrades in that
 * order, and MakeManager adds the manager last. A test can therefore change the stored record, the
 * reached endings or the upgrade level first and see how the manager's first frame takes them up.
 * Game time advances by fixed frames through Step and Wait. The small readers at the end show the
 * outcome from outside the manager: the notice window, the playing sounds and the saved record.
 */
#pragma once
// The achievements as the game builds them, headless: hand-made tables (the three stage achievements,
// two quest ones; NPC_1 offers QUEST_1 and a quest the table lost; ENDING_1 is NPC_1's), a tiny English
// text file, the silent sound manager with a long notice clip, the whole window shell, the save-point
// upgrades through their game adapter, and a stand-in for the endings.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "game/TableFolderTest.h"
#include "game/achievement/AchievementEndingLink.h"
#include "game/achievement/AchievementManager.h"
#include "game/achievement/AchievementsToastPopUpUI.h"
#include "game/achievement/AchievementsUI.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/links/GameSavePointUpgradePlayLink.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/sound/SoundManager.h"
#include "game/upgrade/SavePointUpgradeManager.h"

namespace game::achievementtest {

struct FakeEndings : AchievementEndingLink {
    // The manager gets a pointer to this object, so ids added after MakeManager are seen the next
    // time it asks for the list.
    std::vector<std::string> reached;
    std::vector<std::string> ClearEndingIdList() const override { return reached; }
};

// Achievement("4") gives id ACHIEVEMENT_4, texts SUBJECT_4 and DETAIL_4 and picture achievement_4.
// The picture has to be among those SetUp hands to GameData.
inline nlohmann::json Achievement(const std::string& n) {
    return {{"id", "ACHIEVEMENT_" + n},
            {"subjectLocalizationId", "SUBJECT_" + n},
            {"detailLocalizationId", "DETAIL_" + n},
            {"spriteFileName", "achievement_" + n}};
}

class AchievementTest : public game_test::TableFolderTest {
  protected:
    static constexpr double kFrame = 1.0 / 60;
    FakeEndings endings;
    GameSavePointUpgradePlayLink upgradeLinks;
    engine::Automation* automation = nullptr;
    CanvasManager* shell = nullptr;
    AchievementManager* manager = nullptr;
    // Read once, inside MakeManager, so a test has to clear it before that call.
    bool withEndingLink = true;

    void SetUp() override {
        TableFolderTest::SetUp();
        NewFolder("achievement", {"cutscene", "cutscenedialogue", "dialogue", "hiddenstorynpc", "item",
                                  "itemsupplier", "specialitem"});
        // nlohmann::json makes an object of a braced list whose elements are all pairs starting
        // with a string, and an array of other lists. The extra braces around a single row keep
        // the table an array of rows.
        Write("system", {{"systems",
                          {{{"id", "SYSTEM"},
                            {"totalDay", 3},
                            {"savePointUpgradeList", {"STAGE_0", "STAGE_1", "STAGE_2", "STAGE_3"}}}}}});
        nlohmann::json stages = nlohmann::json::array();
        // Gives STAGE_0 to STAGE_3, the same ids the system table lists above.
        for (int i = 0; i < 4; ++i) stages.push_back({{"id", "STAGE_" + std::to_string(i)}});
        Write("savepointupgrade", {{"savePointUpgrade", stages}});
        Write("achievement",
              {{"achievements",
                {Achievement("1"), Achievement("2"), Achievement("3"), Achievement("4"), Achievement("5")}}});
        // The quest is the link between a character and an achievement: ENDING_1 leads to NPC_1,
        // its QUEST_1 and so ACHIEVEMENT_4, and ENDING_2 leads the same way to ACHIEVEMENT_5.
        Write("quest", {{"quests",
                         {{{"id", "QUEST_1"}, {"npcId", "NPC_1"}, {"achievementId", "ACHIEVEMENT_4"}},
                          {{"id", "QUEST_2"}, {"npcId", "NPC_2"}, {"achievementId", "ACHIEVEMENT_5"}}}}});
        Write("npc", {{"npcs",
                       {{{"id", "NPC_1"},
                         {"questArrays",
                          {{{"likeLevel", 2}, {"questId", "QUEST_1"}},
                           {{"likeLevel", 3}, {"questId", "QUEST_GONE"}}}}},
                        {{"id", "NPC_2"}, {"questArrays", {{{"likeLevel", 2}, {"questId", "QUEST_2"}}}}}}}});
        Write("ending", {{"endings",
                          {{{"id", "ENDING_1"}, {"npcId", "NPC_1"}},
                           {{"id", "ENDING_2"}, {"npcId", "NPC_2"}},
                           {{"id", "ENDING_5"}, {"npcId", "NO_NPC"}}}}});
        // The unnamed stream closes at the end of the statement, so the file is complete before it
        // is loaded. The notice text needs the j delimiter because its own bracket and quote would
        // end a plain raw string.
        std::ofstream(folder / "en.json")
            << R"({"items": [)"
            << R"j({"key": "ACHIEVEMENT_TOAST_POP_UI_CLEAR", "value": "%ITEM%! (%ITEM%)"},)j"
            << R"({"key": "ACHIEVEMENT_TITLE", "value": "Achievements"},)"
            << R"({"key": "ACHIEVEMENT_INCOMPLETE", "value": "Not yet"},)"
            << R"({"key": "SUBJECT_1", "value": "Cosy box"},)"
            << R"({"key": "SUBJECT_2", "value": "Blanket"},)"
            << R"({"key": "SUBJECT_4", "value": "Finders keepers"},)"
            << R"({"key": "DETAIL_4", "value": "Found the scarf"}]})";
        ASSERT_TRUE(
            SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, LocalizationManager::LANGUAGE_ENGLISH)
                .ok());

        runtime->AddSystem<engine::Input>();
        automation = &runtime->AddSystem<engine::Automation>();
        runtime->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());
        LocalizationManagerDef loc;
        loc.dataFolder = folder.string();
        auto* localization =
            runtime->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>(loc);
        // Loading takes a number of frames, so the loop steps until it is done. The limit turns a
        // load that never finishes into a failed assertion instead of a hang.
        for (int i = 0; i < 10 && !localization->IsReady(); ++i) Step();
        ASSERT_TRUE(localization->IsReady()) << localization->loadError();
        SoundManagerDef sound;
        sound.effectChannelCount = 2;
        runtime->Instantiate(SoundManager::Template(sound));

        GameDataDef data;
        data.dataFolder = folder.string();
        // With the folder scan off, the pictures and clips listed here are the ones the tests work
        // with. The spelling achivement_incomplete has to stay as it is, since the tests look the
        // picture up by that name.
        data.scanAssetFolders = false;
        for (const char* name : {"achievement_1", "achievement_2", "achievement_3", "achievement_4",
                                 "achievement_5", "achivement_incomplete"})
            data.sprites.push_back(Picture(name, 128, 128));
        // Over before a second notice a second later, so that one can be seen not to start it again.
        data.audioClips = {Clip("achievement", 0.5), Clip("button", 0.1)};
        runtime->CreateObject("GameData")->AddComponent<GameData>(data);
        // A failed load also ends the loop, so the assertion below reports its error at once
        // instead of after 100 frames.
        for (int i = 0; i < 100 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            Step();
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();

        runtime->Instantiate(BackButtonManager::Template());
        std::string error;
        shell = CanvasManager::Create(*runtime, CanvasManagerDef{}, &error);
        ASSERT_NE(shell, nullptr) << error;
        runtime->Instantiate(SavePointUpgradeManager::Template(
            {}, [this](SavePointUpgradeManager& m) { m.links.play = &upgradeLinks; }));
        ASSERT_NE(SavePointUpgradeManager::instance, nullptr);
    }

    // Describes a clip by its figures alone, with no samples: 0.5 seconds at 1000 frames a second
    // gives 500 frames.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
        engine::AudioFileInfo info;
        info.sampleRate = 1000;
        info.channels = 1;
        info.frames = int(seconds * 1000);
        return std::make_shared<engine::AudioClip>(name, "", info);
    }

    // The manager as the loader builds it, through its first frame.
    AchievementManager* MakeManager() {
        // The callback connects the endings, and the Step below then runs the first frame with its
        // catch-up. Whatever that frame should find has to be set before this call.
        runtime->Instantiate(AchievementManager::Template({}, [this](AchievementManager& m) {
            if (withEndingLink) m.links.ending = &endings;
        }));
        manager = AchievementManager::instance;
        Step();
        return manager;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Frame(kFrame);
    }
    // Rounds to the nearest whole frame: 3.4 seconds is 204 frames. Without the added half, a
    // quotient just under 204 would be cut to 203.
    void Wait(double seconds) { Step(int(seconds / kFrame + 0.5)); }

    AchievementsToastPopUpUI& Toast() { return *shell->achievementsToastPopUpUI; }
    // Counts channels by clip name, so a button sound playing at the same time does not disturb
    // the result.
    int NoticeSoundsPlaying() const {
        int n = 0;
        for (const std::string& name : SoundManager::instance->PlayingEffectNames())
            n += name == "achievement";
        return n;
    }
    // Reads the store and not the manager's memory, so it shows what was really written. An empty
    // optional means there is no record, which differs from a record with an empty map.
    static std::optional<AchievementManager::AchievementMap> Stored() {
        auto record =
            SecureStore::GetObject<AchievementManager::SaveData>(SecureStore::Keys::OBJECT_ACHIEVEMENT_DATA);
        if (!record) return std::nullopt;
        return record->achievementDictionary;
    }
};

}  // namespace game::achievementtest
