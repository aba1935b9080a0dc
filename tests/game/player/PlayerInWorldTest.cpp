// The real cat in the real world manager: the day cycle drives it, it picks up the world's own food
// and its record rides the world's end of day.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/links/GamePlayerWorldLink.h"
#include "game/links/PlayerLinkSet.h"
#include "game/links/WorldLinkSet.h"
#include "game/player/Player.h"
#include "game/world/Car.h"
#include "game/world/ItemToolTip.h"
#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

// Runs the real Player against a real WorldManager, with WorldTest's `windows` and `progress` in
// its links. `player` is null until MakeWorldWithCat has run, so each test calls that first.
class PlayerInWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        // The expected values below rest on these numbers: a drain of 1 turns 100 hungry into 99
        // after one second, one car hit leaves 100 - 15 = 85 life, and a night gives back 0.1 of
        // the maximum, 10 points.
        tables.system["playerMaxHungry"] = 100;
        tables.system["playerMaxLife"] = 100;
        tables.system["playerDecHungry"] = 1;
        tables.system["playerDecLife"] = 1;
        tables.system["playerMoveSpeed"] = 2;
        tables.system["playerSleepRecoveryLifePercent"] = 0.1;
        tables.system["playerNoSleepPanltyLifePercent"] = 0.5;
        tables.system["playerCarCollisionDmagae"] = 15;
        tables.system["playerCarNoCollisionTime"] = 2;
        WorldTest::SetUp();
        runtime->AddSystem<engine::PhysicsWorld>();
        runtime->AddSystem<engine::Input>();
    }

    // The world as the loader builds it, with the real cat in place of the recording one.
    void MakeWorldWithCat() {
        WorldManagerDef def;
        def.itemSupplierTemplate = ItemSupplier::Template();
        def.specialItemTemplate = SpecialItem::Template();
        def.itemTemplate = Item::Template();
        runtime->Instantiate(WorldManager::Template(def, [&](WorldManager& w) {
            w.links.windows = &windows;
            w.links.progress = &progress;
            w.player = PlayerLinkSet::Build(w, *GameData::instance);
            WorldLinkSet::Install(w);
        }));
        world = WorldManager::instance;
        player = world->Player();
        // An ASSERT that fails in a helper returns from the helper only; the calling test would
        // still go on to use `player`.
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(player->setupError(), "");
    }

    Player* player = nullptr;
};

TEST_F(PlayerInWorldTest, DayCycleWakesTheCatWhichPicksUpTheWorldsFood) {
    MakeWorldWithCat();
    world->GameStart();
    EXPECT_EQ(world->Day(), 1);
    EXPECT_TRUE(player->enabled()) << "no awake animation in these tables: the cat wakes at once";
    EXPECT_FLOAT_EQ(player->Life(), 100);
    EXPECT_FLOAT_EQ(player->gameObject()->position().x, 10 + 1.0f) << "beside the save point";

    Frames(4);  // one second of the clock
    EXPECT_NEAR(player->Hungry(), 99, 0.01);

    engine::Vec2 at = player->gameObject()->position().xy();
    // The food lies 0.3 to the side, within reach. The frame after it lets the contact enter the
    // trigger list, which the button press reads.
    world->AppearItem("FISH", at + engine::Vec2{0.3f, 0});
    Frames(1);
    ASSERT_FALSE(player->OnTriggerList().empty());
    player->InteractionJoystickButton();
    EXPECT_EQ(player->GetItemId(), "FISH");
    EXPECT_TRUE(world->ItemsState().empty()) << "the world's item is picked up and hidden";

    world->StopTime();
    EXPECT_FALSE(world->isDecTime);
    // The world's clock and the cat are stopped by separate calls. The exact comparison after
    // another second would catch even a small loss.
    player->StopTime();
    const float hungry = player->Hungry();
    Frames(4);
    EXPECT_EQ(player->Hungry(), hungry) << "a stopped cat does not drain";
}

TEST_F(PlayerInWorldTest, WorldLinkReadsTheWorldsSuppliers) {
    MakeWorldWithCat();
    world->GameStart();
    GamePlayerWorldLink link(*world);
    engine::GameObject& bin = *(*world->itemSupplierPool.Find("BIN"))->gameObject();
    engine::GameObject& stall = *(*world->itemSupplierPool.Find("STALL"))->gameObject();
    EXPECT_FALSE(link.IsSteal(bin));
    EXPECT_TRUE(link.IsSteal(stall));
    EXPECT_EQ(link.SupplyCount(bin), 1);
    // SupplyItem takes as well as reads: BIN starts with one FISH, so this call brings the count
    // from 1 to 0 and the next finds nothing.
    EXPECT_EQ(link.SupplyItem(bin), "FISH");
    EXPECT_EQ(link.SupplyItem(bin), std::nullopt) << "an empty supplier gives nothing, not an empty id";
    EXPECT_EQ(link.SupplyCount(bin), 0);
    engine::GameObject* plain = runtime->CreateObject("not_a_supplier");
    EXPECT_EQ(link.SupplyCount(*plain), 0);
    EXPECT_EQ(link.TakeItem(*plain), std::nullopt);
}

TEST_F(PlayerInWorldTest, ACarDrivingThroughTheCatHitsItOnce) {
    MakeWorldWithCat();
    world->GameStart();
    engine::Vec2 at = player->gameObject()->position().xy();
    engine::GameObject* car = runtime->Instantiate(Car::Template(CarDef{}));
    // From 3 units left of the cat, 12 steps of 0.5 carry the car to 3 units right of it. The pass
    // lasts 12/60 = 0.2 seconds, well inside the 2 seconds of playerCarNoCollisionTime, so later
    // overlapping frames cost nothing and the cat is still immune at the end. A second hit would
    // leave 70.
    car->SetPosition({at.x - 3, at.y - 0.3f, 0});
    for (int i = 0; i < 12; ++i) {  // 0.5 units a frame, its hit area over the cat for a few frames
        car->SetPosition(car->position() + engine::Vec3{0.5f, 0, 0});
        runtime->Frame(1.0 / 60);
    }
    EXPECT_FLOAT_EQ(player->Life(), 85);
    EXPECT_FALSE(player->IsPossibleCollisionCar());
}

TEST_F(PlayerInWorldTest, SleepingStoresTheCatForTheNextMorning) {
    MakeWorldWithCat();
    world->GameStart();
    // Life falls to 100 - 50 = 50, and the night's 0.1 of the maximum 100 brings the stored value
    // to 60. The 0.5 no-sleep penalty plays no part here.
    player->DecLife(50);
    player->SetItemId(std::string("BREAD"));
    world->Sleep(false);
    if (windows.pendingCover) windows.pendingCover();
    auto stored = SecureStore::GetObject<PlayerSaveData>(SecureStore::Keys::OBJECT_PLAYER_DATA);
    ASSERT_TRUE(stored);
    EXPECT_FLOAT_EQ(stored->life, 60);
    EXPECT_EQ(stored->itemId, "BREAD");

    // Emptying the mouth first means the BREAD seen below can come only from the loaded record.
    player->SetItemId(std::nullopt);
    player->LoadSaveData();
    EXPECT_EQ(player->GetItemId(), "BREAD");
}

// The game scene keeps only the cat across loads; its marker and bubble must come along, or the next
// morning places and walks to objects a reload has destroyed.
TEST_F(PlayerInWorldTest, TheCatsMarkerAndBubbleSurviveSceneReloadsIntoTheNextMorning) {
    MakeWorldWithCat();
    engine::GameObject* theCat = player->gameObject();
    // Only the cat is marked to survive loads, so whatever must survive with it has to be its
    // child.
    runtime->DontDestroyOnLoad(theCat);
    world->GameStart();
    Frames(10);
    runtime->LoadSceneNow(1);
    runtime->LoadSceneNow(1);
    // FindRootObject looks among objects without a parent. Null here, with the two finds below,
    // shows that both hang under the cat and are the very objects the player points to.
    for (const char* name : {"TargetObject", "ItemToolTip"})
        EXPECT_EQ(runtime->FindRootObject(name), nullptr) << name << " stands apart from the cat";
    ASSERT_EQ(theCat->Find("TargetObject"), player->targetObject);
    ASSERT_EQ(theCat->Find("ItemToolTip"), player->itemToolTip->gameObject());

    world->Sleep(false);
    if (windows.pendingCover) windows.pendingCover();
    world->GameStart();
    player->SetItemId(std::string("BREAD"));
    Frames(30);
    const engine::Vec3 at = theCat->position();
    const engine::Vec3 bubble = player->itemToolTip->gameObject()->position();
    EXPECT_FLOAT_EQ(bubble.x, at.x);
    EXPECT_GT(bubble.y, at.y);
    EXPECT_TRUE(player->itemToolTip->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(player->targetObject->position().x, player->TargetPosition().x);
    EXPECT_FLOAT_EQ(player->targetObject->position().y, player->TargetPosition().y);
}

}  // namespace
}  // namespace game::testing
