// The stages inside the day cycle: the world's morning and sleep reach the manager, and the cat's link
// reads the stage's bonuses.
#include "UpgradeFixture.h"
#include "game/links/GamePlayerStoryLink.h"
#include "game/links/GameWorldProgressLink.h"
#include "game/world/SavePoint.h"
#include "game/world/WorldManager.h"

namespace game::upgradetest {
namespace {

using Keys = SecureStore::Keys;

class UpgradeDayTest : public UpgradeTest {
  protected:
    // Not owned: the component belongs to the world's game object and goes with it.
    GameWorldProgressLink* progress = nullptr;
    WorldManager* world = nullptr;

    void MakeWorld() {
        MakeManager();
        runtime->Instantiate(WorldManager::Template({}, [this](WorldManager& w) {
            w.links.progress = progress = w.gameObject()->AddComponent<GameWorldProgressLink>();
        }));
        world = WorldManager::instance;
    }

    void PayStage() {
        for (const char* item : {"FISH", "FISH", "MILK"}) TalkAndGive(item);
    }
};

// Covers the whole path of a payment: the last give sets isLevelUp, Sleep writes it to the store,
// and the next GameStart turns it into stage 1. The save point therefore moves from x = 1 to x = 2
// only after the night.
TEST_F(UpgradeDayTest, APaidStageSavedAtSleepTakesEffectTheNextMorning) {
    MakeWorld();
    world->GameStart();
    EXPECT_EQ(world->SavePointPosition().x, 1.0f);
    PayStage();
    world->Sleep(false);
    const auto stored =
        SecureStore::GetObject<SavePointUpgradeManager::SaveData>(Keys::OBJECT_SAVE_POINT_UPGRADE_DATA);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isLevelUp);

    world->GameStart();
    EXPECT_EQ(manager->UpgradeLevel(), 1);
    EXPECT_EQ(world->SavePointPosition().x, 2.0f);
    EXPECT_EQ(manager->savePoint->gameObject()->position().y, -2.0f);
    EXPECT_EQ(progress->DialogueCount(), 1) << "the stage's extra conversation reaches the characters' count";
    EXPECT_EQ(links.log.back(), "toast TOAST_CRATE");
}

// Sleep is what stores the items. The fish given on the second day lowers the count from 2 to 1 in
// memory only; clearing the loaded flag makes the next GameStart read the record again, which
// still says 2.
TEST_F(UpgradeDayTest, ItemsGivenOnAnAbandonedDayAreLost) {
    MakeWorld();
    world->GameStart();
    world->Sleep(false);  // stage 0 untouched on the record
    world->GameStart();
    TalkAndGive("FISH");
    EXPECT_EQ(manager->upgradeItemDic.front().count, 1);
    world->IsLoadedData(false);  // back to the title without sleeping
    world->GameStart();
    EXPECT_EQ(manager->upgradeItemDic.front().count, 2);
}

struct RestLink : PlayerStoryLink {
    int upgradeTalks = 0;
    void NpcCollision(engine::GameObject&) override {}
    void CollisionSavePointUpgardeNpc() override { ++upgradeTalks; }
    SavePointUpgradeAbility GetSavePointUpgradeAbility() const override {
        SavePointUpgradeAbility a;
        // No stage row has a speed of 99, so reading it back proves that this link answered and
        // not the manager.
        a.speed = 99;
        return a;
    }
    void ClearActiveTutorial(std::string_view) override {}
};

TEST_F(UpgradeDayTest, TheCatsLinkReadsTheStageInEffect) {
    auto rest = std::make_unique<RestLink>();
    // Kept because ownership moves into link on the next line; the pointer is good for as long as
    // link lives.
    RestLink* restRaw = rest.get();
    GamePlayerStoryLink link(std::move(rest));
    EXPECT_EQ(link.GetSavePointUpgradeAbility().speed, 99.0f) << "no manager: the stand-in answers";
    link.CollisionSavePointUpgardeNpc();
    EXPECT_EQ(restRaw->upgradeTalks, 1);

    MakeManager();
    // No morning step is run: the bonuses are looked up from the current level at each call, so
    // raising the level is enough.
    manager->upgradeLevel = 1;
    const SavePointUpgradeAbility a = link.GetSavePointUpgradeAbility();
    EXPECT_EQ(a.speed, 0.5f);
    EXPECT_EQ(a.life, 10.0f);
    link.CollisionSavePointUpgardeNpc();
    EXPECT_EQ(restRaw->upgradeTalks, 1);
    EXPECT_TRUE(links.shown) << "the manager answered the talk";
}

}  // namespace
}  // namespace game::upgradetest
