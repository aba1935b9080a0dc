// The pools: one supplier and special item per record, ten dropped-item slots, the morning reset.
#include "WorldFixture.h"
#include "engine/anim/Animator.h"

namespace game::testing {
namespace {

TEST_F(WorldTest, PoolsHoldOneObjectPerRecordAndNamedItemSlots) {
    MakeWorld();
    ASSERT_EQ(world->itemSupplierPool.Count(), 3);
    // Find returns a pointer to the pooled pointer. The star takes it for granted that the id is
    // in the table.
    ItemSupplier* bin = *world->itemSupplierPool.Find("BIN");
    EXPECT_EQ(bin->gameObject()->name(), "BIN");
    EXPECT_EQ(bin->gameObject()->position(), (engine::Vec3{3, 4, 0}));
    EXPECT_EQ(bin->gameObject()->parent(), world->gameObject());
    EXPECT_TRUE(bin->gameObject()->activeSelf());
    ASSERT_EQ(world->specialItemPool.Count(), 2);
    // Suppliers stand in the town from the start, while special items stay hidden until they are
    // made to appear.
    EXPECT_FALSE((*world->specialItemPool.Find("KEY"))->gameObject()->activeSelf());
    ASSERT_EQ(world->itemPool.size(), 10u);
    EXPECT_EQ(world->itemPool[0]->gameObject()->name(), "ITEM_0");
    EXPECT_EQ(world->itemPool[9]->gameObject()->name(), "ITEM_9");
}

TEST_F(WorldTest, AnEleventhDroppedItemIsLost) {
    MakeWorld();
    // x is the loop index, so slot 9 holding x = 9 shows that the item at x = 10 did not push out
    // the last one that fitted.
    for (int i = 0; i < 11; ++i) world->AppearItem("FISH", {float(i), 0});
    const nlohmann::json items = world->ItemsState();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[9]["name"], "ITEM_9");
    EXPECT_EQ(items[9]["x"], 9.0);
    // A slot freed by a pick-up is the next one used.
    world->itemPool[3]->GetId();
    world->AppearItem("BREAD", {50, 60});
    EXPECT_EQ(world->itemPool[3]->id(), "BREAD");
    EXPECT_EQ(world->itemPool[3]->gameObject()->position(), (engine::Vec3{50, 60, 0}));
}

TEST_F(WorldTest, MorningRestocksSuppliersAndClearsDroppedFoodButKeepsSpecialItems) {
    MakeWorld();
    world->GameStart();
    ItemSupplier* bin = *world->itemSupplierPool.Find("BIN");
    // Uses up the only supply, so the count of 1 after the night can come from nothing but the
    // restock.
    EXPECT_EQ(bin->SupplyItem(), "FISH");
    world->AppearItem("FISH", {0, 0});
    world->AppearSpecialItem("KEY");
    // The second call for the same id must not add a second entry to the list.
    world->AppearSpecialItem("KEY");
    EXPECT_EQ(world->specialItemList, (std::vector<std::string>{"KEY"}));
    world->Sleep(false);
    // Runs the black moment of the fade that Sleep began. The GameStart after it is the next
    // morning, which does the restocking and clearing.
    windows.pendingCover();
    world->GameStart();
    EXPECT_EQ(bin->GetSupplyCout(), 1);
    EXPECT_TRUE(world->ItemsState().empty());
    EXPECT_TRUE((*world->specialItemPool.Find("KEY"))->gameObject()->activeSelf());
    EXPECT_EQ(world->SuppliersState()["BIN"]["supplyCount"], 1);
}

TEST_F(WorldTest, ASpecialItemInTownAtSleepIsBackAfterARestart) {
    MakeWorld();
    world->GameStart();
    world->AppearSpecialItem("LETTER");
    world->Sleep(false);
    windows.pendingCover();
    // Takes the place of quitting the game. The world is gone only after a frame has run, while
    // the store lives on and hands its record to the next world.
    runtime->Destroy(world->gameObject());
    Frames(1);
    MakeWorld();
    EXPECT_FALSE(
        (*world->specialItemPool.Find("LETTER"))->gameObject()->activeSelf());  // hidden until morning
    world->GameStart();
    EXPECT_TRUE((*world->specialItemPool.Find("LETTER"))->gameObject()->activeSelf());
    EXPECT_EQ(world->WorldState()["specialItemList"], nlohmann::json::array({"LETTER"}));
}

TEST_F(WorldTest, PickingUpASpecialItemTakesItOutOfTheTown) {
    MakeWorld();
    world->AppearSpecialItem("KEY");
    // An unknown id is ignored. Had it been added to the list, the check for an empty list below
    // would fail.
    world->AppearSpecialItem("NO_SUCH_ITEM");
    SpecialItem* key = *world->specialItemPool.Find("KEY");
    // Returns the id and, in the same call, hides the object and takes it off the world's list.
    EXPECT_EQ(key->GetId(), "KEY");
    EXPECT_TRUE(world->specialItemList.empty());
    EXPECT_FALSE(key->gameObject()->activeSelf());
}

TEST_F(WorldTest, ASupplierWithOneItemEmptiesAfterOneSupply) {
    MakeWorld();
    ItemSupplier* bin = *world->itemSupplierPool.Find("BIN");
    auto* animator = bin->gameObject()->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->currentStateName(), "enable");
    EXPECT_EQ(bin->SupplyItem(), "FISH");
    EXPECT_EQ(animator->currentStateName(), "disable");
    EXPECT_FALSE(bin->interactionIcon->activeSelf());
    // An empty supplier answers with an empty id, and its count stays at 0 instead of going
    // negative.
    EXPECT_EQ(bin->SupplyItem(), "");
    EXPECT_EQ(bin->GetSupplyCout(), 0);
    bin->InitSupplyCount();
    EXPECT_EQ(animator->currentStateName(), "enable");
    EXPECT_TRUE(bin->interactionIcon->activeSelf());
    EXPECT_FALSE(Has(log, "NpcLikeExpDec 7"));  // not a supplier one steals from
}

TEST_F(WorldTest, SupplyWeightsChooseInProportion) {
    MakeWorld();
    ItemSupplier* stall = *world->itemSupplierPool.Find("STALL");  // weights 0, 0, 5
    ItemSupplier* cart = *world->itemSupplierPool.Find("CART");    // weights 1, 3
    // Hides the fixture's picture of the same name inside this test.
    int bread = 0;
    const int draws = 800;
    for (int i = 0; i < draws; ++i) {
        // A weight of 0 must never be drawn, so a single wrong item ends the test.
        ASSERT_EQ(stall->SupplyItem(), "MILK");
        bread += cart->SupplyItem() == "BREAD";
    }
    // BREAD's share is 3 / (1 + 3) = 0.75. Over 800 draws the standard deviation is about 0.015,
    // so the margin of 0.05 is a little over three deviations and a chance failure is rare.
    EXPECT_NEAR(double(bread) / draws, 0.75, 0.05);
}

TEST_F(WorldTest, StealingLowersLikingAndShowsTheToast) {
    MakeWorld();
    ItemSupplier* stall = *world->itemSupplierPool.Find("STALL");
    EXPECT_TRUE(stall->GetIsSteal());
    // A single supply from a stall marked as stolen from must cause both effects, the loss of
    // liking and the toast.
    stall->SupplyItem();
    EXPECT_TRUE(Has(log, "NpcLikeExpDec 7"));
    EXPECT_TRUE(Has(log, "toast TOAST_POP_UI_STEAL"));
}

TEST_F(WorldTest, DriverStateListsSuppliersAndVisibleItems) {
    MakeWorld();
    world->GameStart();
    world->AppearItem("BREAD", {1.5f, -2});
    const nlohmann::json state = world->WorldState();
    // A new run stands at day 0, and GameStart moves it on to day 1.
    EXPECT_EQ(state["day"], 1);
    EXPECT_EQ(state["isDecTime"], true);
    EXPECT_EQ(state["night"], false);
    EXPECT_EQ(world->SuppliersState().size(), 3u);
    // 1.5 and -2 are exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(world->ItemsState(),
              nlohmann::json::parse(R"([{"name":"ITEM_0","id":"BREAD","x":1.5,"y":-2.0}])"));
}

}  // namespace
}  // namespace game::testing
