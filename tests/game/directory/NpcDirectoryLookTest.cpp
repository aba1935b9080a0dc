// The directory with the shipped tables, art and texts, drawn by the offscreen renderer: the layout
// audit finds nothing at either tab in any of the seven languages at 1920 × 1080 and on a 1080 × 2340
// phone. With ALLEYPAW_DIRECTORY_SHOTS set to a folder, each screen is also saved there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutAudit.h"
#include "game/common/WindowLookFixture.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/directory/NpcLikeListUI.h"
#include "game/npc/NpcManager.h"

namespace game {
namespace {

class NpcDirectoryLookTest : public WindowLookFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        GameDataDef data;
        data.dataFolder = ALLEYPAW_DATA_DIR;
        rt->CreateObject("GameData")->AddComponent<GameData>(data);
        for (int i = 0; i < 200 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            rt->Frame(1.0 / 60);
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        ASSERT_NO_FATAL_FAILURE(BuildShell());
        rt->Instantiate(NpcManager::Template());
        ASSERT_NE(NpcManager::instance, nullptr);
        NpcManager::instance->LoadSaveData();
        // NPC_7 known and talked to at length, so the portraits, the groups and a long log are drawn.
        Npc& rose = *NpcManager::instance->Find("NPC_7");
        rose.LikeLevel = 3;
        rose.LikeExp = 20;
        for (const auto& entry : rose.Item().npcDialogueDictionary)
            for (const NpcDialogueItem& talk : entry.second.npcDialogueList)
                rose.RecordDialogue(entry.first, talk.dialogueIdList);
    }
};

TEST_F(NpcDirectoryLookTest, BothTabsAreCleanInEveryLanguage) {
    const char* shots = std::getenv("ALLEYPAW_DIRECTORY_SHOTS");
    const struct {
        int code;
        const char* file;
    } languages[] = {{23, "ko"}, {10, "en"}, {22, "jp"}, {34, "es"}, {28, "pt"}, {30, "ru"}, {14, "fr"}};
    const engine::IntSize sizes[] = {{1920, 1080}, {1080, 2340}};
    NpcLikeListUI& directory = *shell->npcLikeListUI;
    for (const auto& language : languages) {
        Language(language.code);
        for (engine::IntSize size : sizes) {
            Resize(size);
            for (const char* tab : {"like", "log"}) {
                directory.Show();
                if (tab == std::string("log")) directory.DialogueButtonEvent();
                rt->Frame(1.0 / 60);
                rt->Frame(1.0 / 60);
                shell->canvas()->Layout();
                const std::string where = std::string(language.file) + ".json " + std::to_string(size.w) +
                                          "x" + std::to_string(size.h) + " " + tab;
                for (const engine::ui::LayoutProblem& p : engine::ui::LayoutAudit::Check(*shell->canvas()))
                    ADD_FAILURE() << where << ": " << p.message;
                if (shots) {
                    std::string error;
                    std::string path = std::string(shots) + "/npcLikeListUI_" + tab + "_" + language.file +
                                       "_" + std::to_string(size.w) + "x" + std::to_string(size.h) + ".png";
                    EXPECT_TRUE(render->backend().SavePng(path, &error)) << error;
                }
                directory.Hide();
            }
        }
    }
}

}  // namespace
}  // namespace game
