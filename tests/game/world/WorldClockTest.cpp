// The day clock: night, the sleep warning, the end of the night, the day counter and the rainy days.
#include <set>

#include "WorldFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Automation.h"
#include "game/sound/SoundManager.h"
#include "game/world/GameCamera.h"

namespace game::testing {
namespace {

// The day lasts 300 seconds: night falls at 150, and the warning comes halfway through the rest,
// at 150 + 75 = 225. Each moment is checked from both sides, half a second early and then on time.
TEST_F(WorldTest, NightFallsAtHalfDayAndTheWarningShowsHalfwayThroughTheNight) {
    MakeWorld();
    EXPECT_FLOAT_EQ(world->halfOfDay, 150);
    EXPECT_FLOAT_EQ(world->halfOfNight, 225);
    world->GameStart();

    RunClockTo(149.5f);
    EXPECT_FALSE(Has(log, "camera.ToNight"));
    RunClockTo(150);
    Frames(1);
    ASSERT_TRUE(Has(log, "camera.ToNight"));
    // The transition holds the clock, the cat and the cars until the panels arrive.
    EXPECT_FALSE(world->isDecTime);
    EXPECT_FALSE(cat.control);
    // The clock must stand still for as long as the transition lasts, so its value is taken once
    // and compared again 20 frames later. The bound below shows that it stopped right after 150.
    const float heldAt = world->time;
    Frames(20);
    EXPECT_FLOAT_EQ(world->time, heldAt);
    EXPECT_LT(heldAt, 150.5f);

    // The fake camera reports its arrival only when told to. The night's characters, the clock and
    // the cat's control all wait for that report.
    camera.FinishTransition();
    EXPECT_TRUE(Has(log, "ActiveNpcs 1 night 3"));  // the daily count plus the save point's extra one
    EXPECT_TRUE(world->isDecTime);
    EXPECT_TRUE(cat.control);

    RunClockTo(224.5f);
    EXPECT_FALSE(Has(log, "toast TOAST_POP_UI_SLEEP_WARNING"));
    RunClockTo(225);
    Frames(1);
    // The warning is counted, not just looked for, since the clock stays past 225 and a repeated
    // check could show it again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "toast TOAST_POP_UI_SLEEP_WARNING"), 1);
    EXPECT_NEAR(windows.slider, world->time / 300, 1e-6);
}

TEST_F(WorldTest, TheRealCameraSlidesTheNightInAndTheClockGoesOnWhenItArrives) {
    runtime->Instantiate(GameCamera::Template());
    MakeWorld();
    world->links.gameCamera = GameCamera::instance;
    engine::GameObject* light = runtime->CreateObject("light");
    world->lightObjects = {light};
    world->GameStart();
    EXPECT_TRUE(GameCamera::instance->gameObject()->activeSelf());
    EXPECT_FALSE(light->activeSelf());
    // The clock is run in the same 1/60 steps as the loop below, so that the hold can be measured
    // in frames.
    RunClockTo(150, 1.0 / 60);
    int held = 0;
    // A frame runs before the first check because the clock is still going when 150 is reached;
    // that frame has to start the transition. The limit of 600 frames ends the loop if the camera
    // does not arrive. The expected 1.6 seconds are 96 frames.
    do {
        runtime->Frame(1.0 / 60);
        ++held;
    } while (!world->isDecTime && held < 600);
    EXPECT_NEAR(held / 60.0, 1.6, 0.1);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_TRUE(world->WorldState()["night"].get<bool>());
    world->Sleep(false);
    // The windows double keeps what Sleep wants done once the screen is covered, and the test
    // calls it in place of the fade. The camera goes off in that step, and the next GameStart
    // clears the night.
    windows.pendingCover();
    EXPECT_FALSE(GameCamera::instance->gameObject()->activeSelf());
    world->GameStart();
    EXPECT_FALSE(world->WorldState()["night"].get<bool>());
}

TEST_F(WorldTest, AStoppedClockHoldsNightBack) {
    MakeWorld();
    world->GameStart();
    RunClockTo(100);
    world->StopTime();  // a conversation
    // Night waits for the world's own clock, not for time passing in the runtime: however many
    // frames run, the clock stays at 100. After StartTime it goes on from there.
    Frames(400);
    EXPECT_FALSE(Has(log, "camera.ToNight"));
    world->StartTime();
    RunClockTo(150);
    Frames(1);
    EXPECT_TRUE(Has(log, "camera.ToNight"));
}

TEST_F(WorldTest, YesterdaysRoutinesNeverFireToday) {
    MakeWorld();
    world->GameStart();
    RunClockTo(100);
    // The first day's wait for 150 is still open here and has to end with the day.
    world->Sleep(false);  // early to bed, before night fell
    windows.pendingCover();
    // Cleared so that the count at the end covers the second day alone; a leftover routine would
    // make it two.
    log.clear();
    world->GameStart();
    RunClockTo(149);
    Frames(1);
    EXPECT_FALSE(Has(log, "camera.ToNight"));  // a stale routine would see the new morning's clock
    RunClockTo(150);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "camera.ToNight"), 1);
}

TEST_F(WorldTest, DayCounterReadsDaysLeftAndDayOnTheLast) {
    MakeWorld();
    world->GameStart();
    EXPECT_EQ(world->Day(), 1);
    EXPECT_EQ(windows.dayText, "D-9");
    // GameStart moves the day on before showing it: 8 becomes 9, and 10 - 9 gives D-1. The start
    // after that reaches day 10, the last.
    world->day = 8;
    world->GameStart();
    EXPECT_EQ(windows.dayText, "D-1");
    world->GameStart();
    EXPECT_EQ(windows.dayText, "D-DAY");
}

// At the end of the night the cat is first asked whether the night kills it. Here it does not, so
// the day closes through the same sleep steps as going to bed, with the flag true for forced.
TEST_F(WorldTest, NightOverWithoutDeathEndsTheDayAsAForcedSleep) {
    MakeWorld();
    world->GameStart();
    RunClockTo(150);
    Frames(1);
    camera.FinishTransition();
    RunClockTo(300);
    EXPECT_LE(world->time, 300.25f);  // passes the end by at most one frame
    Frames(1);
    EXPECT_TRUE(Has(log, "cat.NightOverIsDead"));
    EXPECT_TRUE(Has(log, "cat.Sleep true"));
    EXPECT_FALSE(world->isDecTime);
    ASSERT_TRUE(windows.pendingCover);
    windows.pendingCover();
    EXPECT_FALSE(Has(log, "ClearSleepGuide"));  // the cat did not go to bed by itself
    EXPECT_EQ(windows.sleepDay, 8);             // day 1 of 10: the next morning reads D-8
    EXPECT_FALSE(camera.shown);
    EXPECT_FALSE(Has(log, "Ending life=0 early"));
}

TEST_F(WorldTest, NightOverThatKillsEndsTheRun) {
    MakeWorld();
    cat.dies = true;
    world->GameStart();
    // The clock is set straight to the end, as the way through the night does not matter here.
    // Death goes to the ending instead of the sleep, so there is neither a fade nor a next
    // morning.
    world->time = 300;
    Frames(1);
    EXPECT_TRUE(Has(log, "Ending life=0 early"));
    EXPECT_FALSE(Has(log, "cat.Sleep true"));
    EXPECT_FALSE(Has(log, "fade"));
    EXPECT_FALSE(world->isLoadedData);
    EXPECT_FALSE(cat.control);
}

TEST_F(WorldTest, SleepingAtTheSavePointSavesFlushesAndShowsTheSleepScreen) {
    MakeWorld();
    world->GameStart();
    world->Sleep(false);
    // The order matters: characters and save point put their state away before the cat sleeps and
    // the screen fades. The world's data must already be stored at that point, before the cover
    // step has run.
    const Log expected = {"npc.Save", "savePoint.Save", "cat.Sleep false", "fade"};
    Log tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, expected);
    ASSERT_TRUE(SecureStore::GetObject(SecureStore::Keys::OBJECT_WORLD_DATA));
    windows.pendingCover();
    EXPECT_TRUE(Has(log, "ClearSleepGuide"));
    EXPECT_TRUE(Has(log, "sleepUI 8"));
    EXPECT_EQ(cat.position, (engine::Vec2{11, 19}));  // save point (10, 20) plus the offset (1, -1)
}

TEST_F(WorldTest, WithoutUpgradesTheCatStartsBesideTheFirstStagesPlace) {
    tables.system["savePointUpgradeList"] = {"SP0", "SP1"};
    tables.savePointUpgrades = {{{"id", "SP0"}, {"x", 5}, {"y", 6}}, {{"id", "SP1"}, {"x", -9}, {"y", -9}}};
    // SetUp has already loaded the default tables before the test body starts, so it is run again
    // to load the changed ones. MakeWorld has to come after it.
    TearDown();
    SetUp();
    MakeWorld();
    // With no progress to ask, the place comes from the first id in the upgrade list. SP1 lies far
    // off, so picking the wrong stage would show.
    world->links.progress = nullptr;
    EXPECT_EQ(world->SavePointPosition(), (engine::Vec2{5, 6}));
    world->GameStart();
    EXPECT_EQ(cat.position, (engine::Vec2{6, 5}));  // plus the offset (1, -1)
}

TEST_F(WorldTest, SleepingOnTheLastDayEndsTheRunWithoutTheSleepScreen) {
    MakeWorld();
    world->Load();
    // Set after Load, so that loading cannot replace it. GameStart then makes it day 10, the last
    // of the run.
    world->day = 9;
    world->GameStart();
    world->Sleep(false);
    EXPECT_TRUE(Has(log, "Ending life=50 last"));
    EXPECT_FALSE(Has(log, "fade"));
    EXPECT_FALSE(Has(log, "cat.Sleep false"));
    EXPECT_FALSE(SecureStore::GetObject(SecureStore::Keys::OBJECT_WORLD_DATA));  // nothing saved for a day 11
}

TEST_F(WorldTest, WithoutLinksTheDayStillRunsIntoTheNightAndEnds) {
    MakeWorld(false);
    world->GameStart();
    RunClockTo(150);
    Frames(1);
    // Without a camera nobody would report the arrival, so the world must go on by itself or the
    // clock would stay held for good.
    EXPECT_TRUE(world->isDecTime);  // no camera: the transition completes at once
    RunClockTo(300);
    Frames(1);
    EXPECT_FALSE(world->isDecTime);
    ASSERT_TRUE(SecureStore::GetObject<WorldManager::SaveData>(SecureStore::Keys::OBJECT_WORLD_DATA));
    // The day just finished is what gets saved; the next GameStart adds one to it.
    EXPECT_EQ(SecureStore::GetObject<WorldManager::SaveData>(SecureStore::Keys::OBJECT_WORLD_DATA)->day, 1);
}

TEST_F(WorldTest, RainyDaysKeepTheFixedDaySkipTheExcludedAndDrawTheRest) {
    tables.system["totalDay"] = 5;
    tables.system["rainyDayList"] = {3};
    tables.system["noRainyDayList"] = {1, 2};
    tables.system["rainyDayCount"] = 2;
    TearDown();
    SetUp();
    MakeWorld();
    std::set<int> drawn;
    // Day 3 is fixed and days 1 and 2 are excluded, so one of the two rainy days is left to draw,
    // from 4 and 5. Across 40 seeds both must turn up, which shows that the draw is not tied to
    // one of them. The size check also shows that each call starts the list afresh.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        runtime->random().Seed(seed);
        world->InitRainyDay();
        ASSERT_EQ(world->rainyDays.size(), 2u);
        EXPECT_EQ(world->rainyDays[0], 3);
        EXPECT_TRUE(world->rainyDays[1] == 4 || world->rainyDays[1] == 5) << world->rainyDays[1];
        drawn.insert(world->rainyDays[1]);
    }
    EXPECT_EQ(drawn, (std::set<int>{4, 5}));
}

TEST_F(WorldTest, FixedRainyDaysComeInDayOrderAndOnesPastTheRunStillCountAsDrawn) {
    tables.system["totalDay"] = 5;
    tables.system["rainyDayList"] = {4, 12, 2};  // 12 is past the run
    tables.system["noRainyDayList"] = {1};
    tables.system["rainyDayCount"] = 4;  // so one day is drawn, not two
    TearDown();
    SetUp();
    MakeWorld();
    world->InitRainyDay();
    // Three fixed days leave 4 - 3 = 1 to draw. Day 12 uses up its share but is dropped from the
    // list, so 2 and 4 remain, sorted, followed by the drawn day: 3 or 5, as 1 is excluded.
    ASSERT_EQ(world->rainyDays.size(), 3u);
    EXPECT_EQ(world->rainyDays[0], 2);
    EXPECT_EQ(world->rainyDays[1], 4);
    EXPECT_TRUE(world->rainyDays[2] == 3 || world->rainyDays[2] == 5) << world->rainyDays[2];
}

TEST_F(WorldTest, MoreRainyDaysThanCandidatesStopsAtTheCandidates) {
    tables.system["totalDay"] = 3;
    tables.system["noRainyDayList"] = {1};
    tables.system["rainyDayCount"] = 5;
    TearDown();
    SetUp();
    MakeWorld();
    world->InitRainyDay();
    std::vector<int> days = world->rainyDays;
    // Drawn days come in random order, so a copy is sorted before comparing. Five are asked for,
    // but only 2 and 3 can be had, and the draw must stop there instead of looping or repeating a
    // day.
    std::sort(days.begin(), days.end());
    EXPECT_EQ(days, (std::vector<int>{2, 3}));
}

TEST_F(WorldTest, RainyMorningSwitchesRainAndTellsTheCat) {
    MakeWorld();
    world->Load();
    world->rainyDays = {2};
    world->GameStart();
    EXPECT_FALSE(camera.rain);
    EXPECT_TRUE(Has(log, "cat.GameStart dry"));
    world->GameStart();
    EXPECT_TRUE(camera.rain);
    EXPECT_TRUE(Has(log, "cat.GameStart rainy"));
    EXPECT_TRUE(world->WorldState()["rainy"].get<bool>());
}

TEST_F(WorldTest, MusicFollowsTheWeatherAndTheNightPlaysTheSleepTune) {
    tables.system["rainyDayList"] = {2};
    TearDown();
    SetUp();
    runtime->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());
    runtime->Instantiate(SoundManager::Template());
    MakeWorld();
    world->Load();
    // Replaces the drawn list so that each kind of day comes once: day 1 dry, day 2 rainy and in
    // the table's fixed list, day 3 rainy but not in it. The last two must play different tunes.
    world->rainyDays = {2, 3};  // the fixed day, then one drawn
    const std::string expected[] = {"bgm_day", "bgm_fixed_rain", "bgm_rain"};
    for (const std::string& clip : expected) {
        world->GameStart();
        EXPECT_EQ(SoundManager::instance->PlayingBackgroundName(), clip) << "day " << world->Day();
    }
    world->Sleep(false);
    windows.pendingCover();
    EXPECT_EQ(SoundManager::instance->PlayingBackgroundName(), "bgm_night");
}

TEST_F(WorldTest, DriverStateGainsWorldSuppliersAndItems) {
    // The driver is added before the world is made, so that it is there when the world joins its
    // state.
    auto& automation = runtime->AddSystem<engine::Automation>();
    MakeWorld();
    world->GameStart();
    const nlohmann::json state = automation.State();
    EXPECT_EQ(state["world"]["day"], 1);
    EXPECT_EQ(state["world"]["rainyDays"], nlohmann::json::array());
    EXPECT_EQ(state["suppliers"]["BIN"]["supplyCount"], 1);
    EXPECT_TRUE(state["items"].is_array());
    // The world's section must go when its object does, or the driver would keep reporting a world
    // that no longer exists.
    runtime->Destroy(world->gameObject());
    Frames(1);
    EXPECT_FALSE(automation.State().contains("world"));
}

TEST_F(WorldTest, SignsFollowTheLanguageWithJapaneseByDefault) {
    MakeWorld();
    engine::GameObject* kr = runtime->CreateObject("signKr");
    engine::GameObject* jp = runtime->CreateObject("signJp");
    world->localizedKrObjects = {kr};
    world->localizedjpObjects = {jp};
    // No language has been stored yet, which counts as Japanese. After the value is written,
    // Notify is called again so that the world reads it and swaps the two sets of signs.
    world->Notify();
    EXPECT_TRUE(jp->activeSelf());
    EXPECT_FALSE(kr->activeSelf());
    SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, 10);
    world->Notify();
    EXPECT_FALSE(jp->activeSelf());
    EXPECT_TRUE(kr->activeSelf());
}

}  // namespace
}  // namespace game::testing
