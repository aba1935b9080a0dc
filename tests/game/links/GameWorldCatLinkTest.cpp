// The day cycle on the real cat, through the link the world's link set installs: night takes the cat
// from the player until it arrives, a missed night kills only when the penalty empties life, and a
// night's sleep puts the cat back beside the save point at its own depth.
#include "game/links/CatInWorldFixture.h"
#include "game/player/PlayerSaveData.h"

namespace game::testing {
namespace {

class WorldCatLinkTest : public CatInWorldTest {};

TEST_F(WorldCatLinkTest, NightfallTakesTheCatFromThePlayerUntilTheNightArrives) {
    MakeWorld();
    ASSERT_NE(world->links.cat, nullptr);
    EXPECT_EQ(world->links.cat->CatObject(), player->gameObject());
    world->GameStart();
    EXPECT_TRUE(Playing());
    world->time = world->halfOfDay;
    Frames(1);
    ASSERT_TRUE(camera.arrive) << "the night is on its way";
    EXPECT_FALSE(player->enabled()) << "no steering while night falls";
    EXPECT_FALSE(player->IsDecTime()) << "nor draining";
    camera.FinishTransition();
    EXPECT_TRUE(Playing());
}

TEST_F(WorldCatLinkTest, SleepPutsTheCatBesideTheSavePointAtItsOwnDepth) {
    MakeWorld();
    world->GameStart();
    engine::GameObject* cat = player->gameObject();
    cat->SetPosition({20, 30, 0.25f});
    world->Sleep(false);  // no fade without the shell: the covered screen comes at once
    EXPECT_FLOAT_EQ(cat->position().x, 10 + 1.0f);
    EXPECT_FLOAT_EQ(cat->position().y, 20 - 1.0f);
    EXPECT_FLOAT_EQ(cat->position().z, 0.25f) << "the depth is the cat's own";
    EXPECT_FLOAT_EQ(player->TargetPosition().x, cat->position().x) << "and it does not walk back";
    EXPECT_FLOAT_EQ(player->TargetPosition().y, cat->position().y);
    EXPECT_FALSE(player->enabled() || player->IsDecTime()) << "asleep";
}

struct MissedNight {
    const char* name;
    float lifeLost;  // before the clock runs out; the penalty is half of 100
    bool dies;
};
void PrintTo(const MissedNight& row, std::ostream* os) {
    *os << row.name;
}

class WorldCatLinkMissedNight : public WorldCatLinkTest, public ::testing::WithParamInterface<MissedNight> {};

TEST_P(WorldCatLinkMissedNight, KillsOnlyWhenThePenaltyEmptiesLife) {
    const MissedNight& row = GetParam();
    MakeWorld();
    world->GameStart();
    player->DecLife(row.lifeLost);
    world->NightOver();
    EXPECT_EQ(Has(log, "Ending life=0 early"), row.dies);
    EXPECT_FALSE(player->enabled() || player->IsDecTime());
    if (row.dies) return;
    EXPECT_FLOAT_EQ(player->Life(), 100 - row.lifeLost - 50);
    auto stored = SecureStore::GetObject<PlayerSaveData>(SecureStore::Keys::OBJECT_PLAYER_DATA);
    ASSERT_TRUE(stored) << "the forced sleep stores the cat";
    EXPECT_FLOAT_EQ(stored->life, 100 - row.lifeLost - 50);
}

INSTANTIATE_TEST_SUITE_P(Links, WorldCatLinkMissedNight,
                         ::testing::Values(MissedNight{"FullLifeSurvives", 0, false},
                                           MissedNight{"JustAboveThePenaltySurvives", 49, false},
                                           MissedNight{"ExactlyThePenaltyDies", 50, true},
                                           MissedNight{"BelowThePenaltyDies", 70, true}),
                         [](const ::testing::TestParamInfo<MissedNight>& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
