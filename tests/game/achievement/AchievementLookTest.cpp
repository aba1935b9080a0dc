// The list and the notice with the shipped tables, art and texts, drawn by the offscreen renderer: the
// layout audit finds nothing in any of the seven languages at 1920 × 1080 and on a 1080 × 2340 phone.
// With ALLEYPAW_ACHIEVEMENT_SHOTS set to a folder, each screen is also saved there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutAudit.h"
#include "game/achievement/AchievementManager.h"
#include "game/achievement/AchievementsToastPopUpUI.h"
#include "game/achievement/AchievementsUI.h"
#include "game/common/WindowLookFixture.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/hud/HudFormat.h"

namespace game {
namespace {

class AchievementLookTest : public WindowLookFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        // The shipped tables are enciphered.
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        GameDataDef data;
        data.dataFolder = ALLEYPAW_DATA_DIR;
        rt->CreateObject("GameData")->AddComponent<GameData>(data);
        for (int i = 0; i < 200 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            rt->Frame(1.0 / 60);
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        ASSERT_NO_FATAL_FAILURE(BuildShell());
        rt->Instantiate(AchievementManager::Template());
        ASSERT_NE(AchievementManager::instance, nullptr);
        rt->Frame(1.0 / 60);
        // Some cleared, some not, so both kinds of entry are drawn.
        for (const char* id : {"ACHIEVEMENT_1", "ACHIEVEMENT_4"})
            AchievementManager::instance->ClearAchievement(id, false);
    }
};

TEST_F(AchievementLookTest, TheListAndTheNoticeAreCleanInEveryLanguage) {
    const char* shots = std::getenv("ALLEYPAW_ACHIEVEMENT_SHOTS");
    const struct {
        int code;
        const char* file;
    } languages[] = {{23, "ko"}, {10, "en"}, {22, "jp"}, {34, "es"}, {28, "pt"}, {30, "ru"}, {14, "fr"}};
    const engine::IntSize sizes[] = {{1920, 1080}, {1080, 2340}};
    for (const auto& language : languages) {
        Language(language.code);
        for (engine::IntSize size : sizes) {
            Resize(size);
            // The list as the title opens it, then a notice over play.
            for (const char* screen : {"achievementsUI", "achievementsToastPopUpUI"}) {
                if (screen == std::string("achievementsUI")) {
                    shell->achievementsUI->Show();
                } else {
                    // The longest name in the notice.
                    const AchievementManager& manager = *AchievementManager::instance;
                    shell->achievementsToastPopUpUI->Init(
                        "ACHIEVEMENT_5",
                        HudFormat::ReplaceAll(manager.contentOriginal, manager.contentVariable,
                                              ShellWindow::Localized("ACHIEVEMENT_SUBJECT_5")));
                }
                rt->Frame(1.0 / 60);
                rt->Frame(0.5);  // the notice has settled
                shell->canvas()->Layout();
                const std::string where = std::string(language.file) + ".json " + std::to_string(size.w) +
                                          "x" + std::to_string(size.h) + " " + screen;
                for (const engine::ui::LayoutProblem& p : engine::ui::LayoutAudit::Check(*shell->canvas()))
                    ADD_FAILURE() << where << ": " << p.message;
                if (shots) {
                    std::string error;
                    std::string path = std::string(shots) + "/" + screen + "_" + language.file + "_" +
                                       std::to_string(size.w) + "x" + std::to_string(size.h) + ".png";
                    EXPECT_TRUE(render->backend().SavePng(path, &error)) << error;
                }
                shell->achievementsUI->Hide();
                shell->achievementsToastPopUpUI->Hide();
            }
        }
    }
}

}  // namespace
}  // namespace game
