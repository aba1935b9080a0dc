/*
 * Checks the cat's hunger and life in two layers: the bare arithmetic of PlayerVitals, then a
 * Player run frame by frame against the fixture's world, screen and story. Upgrades in
 * story.ability are set before GameStart or CreatePlaying, which read them. A test then acts on
 * the cat and advances time with Frames or Seconds, because drain, death and contact damage take
 * effect inside a frame. Results are read from the cat and from what the fixture records, such as
 * world.endings and screen.injuryMask.
 */
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerVitals.h"

namespace ptest {
namespace {

using game::PlayerVitals;
using Drained = PlayerVitals::Drained;

// Both maxima are 100 and both rates 1, so Drain(1.0f) takes exactly one point and the expected
// values can be checked by hand.
PlayerVitals Vitals(float hungry, float life) {
    PlayerVitals v;
    v.hungry = hungry;
    v.life = life;
    v.maxHungry = v.maxLife = 100;
    v.decHungry = 1;
    v.decLife = 1;
    return v;
}

// Drain tests for death before it takes anything: with life at -10 the hunger of 40 stays 40.
// Otherwise hunger goes first, and life drains in the same call only if hunger is then 0: 1.99 - 1
// = 0.99 becomes 0, so life falls from 50 to 49. A call that brings life to 0 still returns
// HungerAndLife; Dead comes from the next one.
TEST(PlayerVitalsRules, DrainSnapsFractionsBelowOneToZero) {
    struct Case {
        const char* what;
        float hungry, life;
        Drained drained;
        float hungryAfter, lifeAfter;
    } cases[] = {
        {"hunger left at exactly 1 does not starve", 2.0f, 50, Drained::Hunger, 1.0f, 50},
        {"hunger at 0.99 snaps to 0 and life drains at once", 1.99f, 50, Drained::HungerAndLife, 0, 49},
        {"life falling to 0.5 snaps to 0", 0, 1.5f, Drained::HungerAndLife, 0, 0},
        {"life at 0 is death, reported once life is gone", 0, 0, Drained::Dead, 0, 0},
        {"life below 0 (bad food) is death and reads 0", 40, -10, Drained::Dead, 40, 0},
    };
    for (const Case& c : cases) {
        PlayerVitals v = Vitals(c.hungry, c.life);
        EXPECT_EQ(v.Drain(1.0f), c.drained) << c.what;
        EXPECT_FLOAT_EQ(v.hungry, c.hungryAfter) << c.what;
        EXPECT_FLOAT_EQ(v.life, c.lifeAfter) << c.what;
    }
}

TEST(PlayerVitalsRules, DecreasesFloorAtZeroIncreasesCapAtMaximum) {
    PlayerVitals v = Vitals(10, 10);
    // 10 - 25 would be -15; both decreases stop at 0.
    v.DecLife(25);
    v.DecHungry(25);
    EXPECT_EQ(v.life, 0);
    EXPECT_EQ(v.hungry, 0);
    v.DecLife(-150);  // a negative amount adds, and nothing caps it
    EXPECT_EQ(v.life, 150);

    // 90 + 30 is cut to the maximum of 100, while 90 + 5 stays below it.
    v = Vitals(90, 90);
    v.AddLife(30);
    v.AddHungry(5);
    EXPECT_EQ(v.life, 100);
    EXPECT_EQ(v.hungry, 95);
    v.AddLife(-120);  // eating is not floored: bad food can take life below 0
    EXPECT_EQ(v.life, -20);
}

// --- the cat ---

TEST_F(PlayerTest, CreatedSwitchedOffWithBaseMaximaAndAThirdAsInjuryLine) {
    Create();
    ASSERT_EQ(cat->setupError(), "");
    // Two separate switches start off: enabled() for the component and IsDecTime() for the drain.
    EXPECT_FALSE(cat->enabled());
    EXPECT_FALSE(cat->IsDecTime());
    EXPECT_FLOAT_EQ(cat->MaxLife(), 100);
    EXPECT_FLOAT_EQ(cat->InjuryLife(), 100.0f / 3);
    EXPECT_FLOAT_EQ(cat->MoveSpeed(), 2);
}

TEST_F(PlayerTest, MissingPartnerKeepsTheCatOffWithAMessage) {
    // The second of the three partners is null, and the message has to name it by the word "link".
    GameObject* root = rt.Instantiate(game::Player::Template({}, Content(), {&world, nullptr, &story}));
    game::Player* p = root->GetComponent<game::Player>();
    EXPECT_NE(p->setupError().find("link"), std::string::npos);
    // StartTime must not override a failed setup.
    p->StartTime();
    Frames(3);
    EXPECT_FALSE(p->enabled());
    p->SetEnabled(true);  // switched on from outside, as the day cycle's control switch does
    // A tap and three frames run the forced-on cat without its partner. No value is checked here;
    // getting through the frames is the test.
    input->FeedTap({960, 540});
    Frames(3);

    game::PlayerDef bad;
    // All partners are present this time, so the message can only concern the definition.
    bad.blinkInterval = 0;
    root = rt.Instantiate(game::Player::Template(bad, Content(), {&world, &screen, &story}));
    EXPECT_EQ(root->GetComponent<game::Player>()->setupError(), "PlayerDef: blinkInterval must be > 0");
}

TEST_F(PlayerTest, MorningWakesTheCatOnlyWhenTheAwakeAnimationEnds) {
    // Upgrades are added to the base values: life 100 + 20 = 120, hunger 100 + 10 = 110, speed 2 +
    // 1 = 3.
    story.ability.life = 20;
    story.ability.hungry = 10;
    story.ability.speed = 1;
    world.day = 1;
    Create();
    // GameStart sets position and vitals at once, but leaves the cat off and the game UI hidden
    // while the awake clip plays.
    cat->GameStart({3, 4}, false);
    EXPECT_FALSE(cat->enabled());
    EXPECT_EQ(screen.gameUIActive, false);
    EXPECT_EQ(screen.injuryMask, false);
    EXPECT_FLOAT_EQ(cat->Life(), 120) << "day 1 starts full at the upgraded maxima";
    EXPECT_FLOAT_EQ(cat->Hungry(), 110);
    EXPECT_FLOAT_EQ(cat->MoveSpeed(), 3);
    EXPECT_FLOAT_EQ(cat->gameObject()->position().x, 3);
    EXPECT_FLOAT_EQ(screen.lifeBar, 120);

    // 0.3 s lies inside the 0.5 s clip and 0.3 + 0.4 = 0.7 s beyond it, so the two checks bracket
    // the end event.
    Seconds(0.3);
    EXPECT_FALSE(cat->enabled()) << "still waking";
    Seconds(0.4);  // the 0.5 s clip has ended: its end event resumed the cat
    EXPECT_TRUE(cat->enabled());
    EXPECT_TRUE(cat->IsDecTime());
    EXPECT_EQ(screen.gameUIActive, true);
}

TEST_F(PlayerTest, CatWithoutTheAwakeAnimationWakesAtOnce) {
    // Without controllers no clip can send an end event, so GameStart has to resume the cat itself
    // or it would stay off for good.
    controllers.Clear();
    Create();
    cat->GameStart({}, false);
    EXPECT_TRUE(cat->enabled());
    EXPECT_EQ(screen.gameUIActive, true);
}

TEST_F(PlayerTest, LaterDaysCarryLastNightsValuesUnclamped) {
    CreatePlaying({}, 1);
    cat->DecLife(60);   // 40 left
    cat->Sleep(false);  // +20 % of 100
    EXPECT_FLOAT_EQ(cat->Life(), 60);

    world.day = 2;
    story.ability.life = -50;  // a smaller maximum must not clip what was carried over
    // Unlike day 1, this start does not refill: life stays at 60 although the maximum is now 100 -
    // 50 = 50.
    cat->GameStart({}, false);
    EXPECT_FLOAT_EQ(cat->MaxLife(), 50);
    EXPECT_FLOAT_EQ(cat->Life(), 60);
}

TEST_F(PlayerTest, DrainUsesTodaysRatesAndStopsWhileSuspended) {
    CreatePlaying({}, 1, /*rain=*/true);
    // A rainy second at 3 leaves 97, a suspended one takes nothing, and a dry one at 1 leaves 96.
    // EXPECT_NEAR allows for the rounding of many small frame steps.
    Seconds(1);
    EXPECT_NEAR(cat->Hungry(), 97, 1e-3) << "rainy rate 3 per second";
    cat->StopTime();
    Seconds(1);
    EXPECT_NEAR(cat->Hungry(), 97, 1e-3);
    cat->SetActiveRainyDay(false);
    cat->StartTime();
    Seconds(1);
    EXPECT_NEAR(cat->Hungry(), 96, 1e-3);
    EXPECT_NEAR(screen.hungryBar, 96, 1e-3);
}

TEST_F(PlayerTest, StarvingLifeSnapsToZeroAndTheRunEndsOnTheNextFrame) {
    CreatePlaying();
    // Hunger has to be 0 first, since life drains only then.
    cat->DecHungry(100);
    // This leaves 0.5 + 2/60. The frame takes the 2/60, and the remaining 0.5 is below 1, so it
    // snaps to 0.
    cat->DecLife(99.5f - 2.0f / 60);  // one frame of drain takes life to 0.5
    Frames(1);
    EXPECT_EQ(cat->Life(), 0);
    EXPECT_EQ(screen.lifeBar, 0);
    EXPECT_EQ(world.endings, 0) << "death is noticed on the following drain frame";
    // This frame finds life at 0, ends the run and turns the drain off.
    Frames(1);
    EXPECT_EQ(world.endings, 1);
    EXPECT_FALSE(cat->IsDecTime());
    Frames(5);
    EXPECT_EQ(world.endings, 1) << "the run ends once";
}

TEST_F(PlayerTest, TwoCarContactsInsideTheGracePeriodCostLifeOnce) {
    CreatePlaying();
    // One frame runs with the car clear of the cat, so that moving it to the origin makes a new
    // contact.
    GameObject* car = Thing("car", "Car", {5, 0}, {1, 1});
    Frames(1);
    car->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(cat->Life(), 90);
    EXPECT_EQ(screen.underAttack, 1);
    car->SetPosition({5, 0, 0});  // drives off and back 0.1 s later
    // 3 + 3 frames of 1/60 s make 0.1 s. The car leaves in between, so the second touch is a new
    // contact and only the grace period keeps life at 90.
    Frames(3);
    car->SetPosition({0, 0, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(cat->Life(), 90);
    EXPECT_EQ(screen.underAttack, 1);

    // The car stays away while the grace period runs out; its return then costs another 10, from
    // 90 to 80.
    car->SetPosition({5, 0, 0});
    Seconds(2);  // the grace period is over
    EXPECT_TRUE(cat->IsPossibleCollisionCar());
    EXPECT_EQ(cat->gameObject()->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
    EXPECT_GE(screen.underAttackIdle, 1) << "the overlay went back to rest after its 1 s";
    car->SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(cat->Life(), 80);
}

TEST_F(PlayerTest, ACountedCarHitSlidesTheCatToTheKerbAndATouchInTheGraceDoesNot) {
    CreatePlaying();
    // The world hands out this point as the kerb and counts the requests in kerbAsks, which tells
    // a counted hit from a mere touch.
    world.kerb = Vec2{0, 2};
    GameObject* car = Thing("car", "Car", {5, 0}, {1, 1});
    Frames(1);
    car->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(cat->Life(), 90) << "the push changes nothing of the damage";
    EXPECT_EQ(world.kerbAsks, 1);
    // The extra 0.05 s lets the push finish before the position is compared exactly.
    Seconds(game::Player::PUSH_SECONDS + 0.05);
    EXPECT_EQ(cat->gameObject()->position().xy(), Vec2(0, 2));
    EXPECT_EQ(cat->TargetPosition().xy(), Vec2(0, 2)) << "the walk does not lead back into the road";

    cat->gameObject()->SetPosition({0, 0, 0});  // walks back into the lane in the grace period
    car->SetPosition({5, 0, 0});
    Frames(2);
    car->SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(world.kerbAsks, 1) << "no hit, no push";
    EXPECT_FALSE(cat->IsRoutineRunning(game::Player::ROUTINE_PUSH));
}

TEST_F(PlayerTest, CarHitBlinksAndBlinkingOutlivesSuspension) {
    CreatePlaying();
    auto* sprite = cat->gameObject()->GetComponent<engine::SpriteRenderer>();
    // Calls the hit directly, without a car. Alpha is read at 0, 0.25, 0.45 and 2.45 s as 0, 1, 0,
    // 1: hidden at once, toggling, then visible again at the end.
    cat->OnCollisionCar();
    EXPECT_EQ(sprite->color.a, 0);
    cat->StopTime();  // a window opens: the blinking and the timers go on
    Seconds(0.25);
    EXPECT_EQ(sprite->color.a, 1);
    Seconds(0.2);
    EXPECT_EQ(sprite->color.a, 0);
    Seconds(2);
    EXPECT_TRUE(cat->IsPossibleCollisionCar());
    EXPECT_EQ(sprite->color.a, 1);
}

TEST_F(PlayerTest, CarHitTakingTheLastLifeEndsTheRunWhileStillBlinking) {
    CreatePlaying();
    // 5 life are left, and the hit of 10 stops at 0 instead of -5. The hit itself only takes life;
    // the next frame ends the run without waiting for the blinking.
    cat->DecLife(95);
    cat->OnCollisionCar();
    EXPECT_EQ(cat->Life(), 0);
    EXPECT_EQ(world.endings, 0);
    Frames(1);
    EXPECT_EQ(world.endings, 1);
    EXPECT_TRUE(cat->IsRoutineRunning(game::Player::ROUTINE_BLINK));
}

TEST_F(PlayerTest, InjuryOverlayLineStaysAThirdOfTheBaseMaximumAfterUpgrades) {
    story.ability.life = 50;  // maximum 150, line still 33.3
    CreatePlaying();
    // 150 - 116 = 34 is just above the line of 33.3, and 33 just below. A third of the upgraded
    // maximum would be 50 and would show the overlay already at 34.
    cat->DecLife(150 - 34);
    Frames(1);
    EXPECT_EQ(screen.injuryMask, false);
    cat->DecLife(1);
    Frames(1);
    EXPECT_EQ(screen.injuryMask, true);
    EXPECT_TRUE(cat->IsActiveInjruyMask());
    // A negative decrease adds: 33 + 10 = 43, back above the line.
    cat->DecLife(-10);
    Frames(1);
    EXPECT_EQ(screen.injuryMask, false);
}

TEST_F(PlayerTest, SleepRecoversWithTheUpgradeAndANightOverRecoversNothing) {
    story.ability.recoveryLife = 5;
    story.ability.recoveryHungry = 1;
    CreatePlaying();
    cat->DecLife(50);
    cat->DecHungry(50);
    cat->Sleep(false);
    EXPECT_FLOAT_EQ(cat->Life(), 50 + 20 + 5);
    EXPECT_FLOAT_EQ(cat->Hungry(), 50 + 10 + 1);
    EXPECT_FALSE(cat->enabled());

    cat->DecLife(5);  // 70
    // The call both takes the penalty and reports the outcome: 70 - 50 = 20 is alive, so false.
    // Each call costs again, as the end of the test shows, where 20 - 50 stops at 0.
    EXPECT_FALSE(cat->NightOverIsDead());
    EXPECT_FLOAT_EQ(cat->Life(), 20);         // −50 % of 100
    EXPECT_FLOAT_EQ(cat->Hungry(), 61 - 25);  // −25 % of 100
    // With true, nothing is recovered, but the record is still saved.
    cat->Sleep(true);
    EXPECT_FLOAT_EQ(cat->Life(), 20);
    auto stored =
        game::SecureStore::GetObject<game::PlayerSaveData>(game::SecureStore::Keys::OBJECT_PLAYER_DATA);
    ASSERT_TRUE(stored);
    EXPECT_FLOAT_EQ(stored->life, 20) << "sleep saves what is left";

    EXPECT_TRUE(cat->NightOverIsDead());
    EXPECT_EQ(cat->Life(), 0);
}

TEST_F(PlayerTest, RecoveryHungryAddsTheTunedAmountCapped) {
    CreatePlaying();
    cat->DecHungry(50);
    // The first call adds 30, from 50 to 80; the second would reach 110 and is cut to 100.
    cat->RecoveryHungry();
    EXPECT_FLOAT_EQ(cat->Hungry(), 80);
    cat->RecoveryHungry();
    EXPECT_FLOAT_EQ(cat->Hungry(), 100);
}

TEST_F(PlayerTest, SavedRecordComesBackWithItemAndQuestsInOrder) {
    CreatePlaying();
    cat->DecLife(33);
    cat->DecHungry(12.5f);
    cat->SetItemId("scarf");
    // talkB goes in before talkA, against the alphabet, so a save that sorted its quests would
    // credit the wrong one after loading.
    cat->AddQuestList("talkB");
    cat->AddQuestList("talkA");
    cat->AddQuestList("plain");
    ASSERT_TRUE(cat->Save().ok());

    // A new cat is created, so the values below can only come from the saved record.
    Create();
    cat->LoadSaveData();
    EXPECT_FLOAT_EQ(cat->Life(), 67);
    EXPECT_FLOAT_EQ(cat->Hungry(), 87.5f);
    EXPECT_EQ(cat->GetItemId(), "scarf");
    EXPECT_TRUE(cat->itemToolTip->gameObject()->activeSelf());
    // Talk quests are kept apart from questList, which therefore holds just the plain one.
    EXPECT_EQ(cat->Quests().questList, std::vector<std::string>{"plain"});
    // "baker" is wanted by both talk quests: the one accepted first must still get the talk.
    std::optional<std::string> credited;
    EXPECT_TRUE(cat->IsInDialogueQuest("baker", credited));
    EXPECT_EQ(credited, "talkB");
}

TEST_F(PlayerTest, NothingOrADamagedRecordLoadsANewRun) {
    Create();
    // The cat gets an item, a quest and less life first, so a load that found nothing and simply
    // returned would be noticed.
    cat->SetItemId("fish");
    cat->AddQuestList("plain");
    cat->DecLife(50);
    cat->LoadSaveData();
    EXPECT_FLOAT_EQ(cat->Life(), 100);
    EXPECT_FLOAT_EQ(cat->Hungry(), 100);
    EXPECT_EQ(cat->GetItemId(), std::nullopt);
    EXPECT_FALSE(cat->itemToolTip->gameObject()->activeSelf());
    EXPECT_FALSE(cat->IsInQuestList("plain"));

    // SetObject seals both records properly; only their shape is wrong. The second has a usable
    // life of 5 beside a hunger that is text, so a life of 100 afterwards shows that no part of it
    // was taken over.
    for (nlohmann::json damaged : {nlohmann::json{{"hungry", 5}},  // fields missing
                                   nlohmann::json{{"hungry", "full"},
                                                  {"life", 5},
                                                  {"itemId", nullptr},
                                                  {"dialogueQuestDic", nlohmann::json::array()},
                                                  {"questList", nlohmann::json::array()},
                                                  {"clearQuestList", nlohmann::json::array()}}}) {
        ASSERT_TRUE(game::SecureStore::SetObject(game::SecureStore::Keys::OBJECT_PLAYER_DATA, damaged).ok());
        // Moves life off 100 again, or the check below would pass even if the load did nothing.
        cat->DecLife(10);
        cat->LoadSaveData();
        EXPECT_FLOAT_EQ(cat->Life(), 100) << damaged.dump();
    }
}

// Only the unknown item is dropped; the life of 50 in the same record is kept, so a change to the
// item tables does not cost the player the run.
TEST_F(PlayerTest, HeldItemTheTablesNoLongerKnowIsDroppedOnLoad) {
    game::PlayerSaveData data;
    data.hungry = data.life = 50;
    data.itemId = "retired_item";
    ASSERT_TRUE(game::SecureStore::SetObject(game::SecureStore::Keys::OBJECT_PLAYER_DATA, data).ok());
    Create();
    cat->LoadSaveData();
    EXPECT_FLOAT_EQ(cat->Life(), 50);
    EXPECT_EQ(cat->GetItemId(), std::nullopt);
}

}  // namespace
}  // namespace ptest
