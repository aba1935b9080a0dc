/*
 * Drives a whole world frame by frame and reads back what it asked of its neighbours. SetUp writes
 * the tables to files and runs frames until GameData has loaded them; MakeWorld then instantiates
 * the world and links it to the four fakes, which stay members of the fixture. The fakes write to
 * one shared log, so a test can check calls to different neighbours in one place. The callbacks of
 * the camera slide and the fade are kept instead of run, and the test fires them. A test that
 * needs other tables changes them and runs TearDown and SetUp again before MakeWorld.
 */
#pragma once
// A headless world on a few hand-made tables: GameData read from enciphered files in a temporary
// folder, an in-memory store, recording stand-ins for the cat, camera, windows and progress managers,
// and a WorldManager with the real pools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/render/Picture.h"
#include "game/TableFolderTest.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/world/Item.h"
#include "game/world/ItemSupplier.h"
#include "game/world/SpecialItem.h"
#include "game/world/WorldCameraLink.h"
#include "game/world/WorldCatLink.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldProgressLink.h"
#include "game/world/WorldWindowsLink.h"

namespace game::testing {

using Log = std::vector<std::string>;

// Compares whole entries, so the text must carry the arguments too: "NpcLikeExpDec 7" is found,
// "NpcLikeExpDec" alone is not.
inline bool Has(const Log& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Holds a reference to the fixture's log, which must outlive it. Control and position are not
// logged: each call overwrites a field, so a test sees just the last value.
struct FakeCat : WorldCatLink {
    Log& log;
    explicit FakeCat(Log& l) : log(l) {}
    bool dies = false;  // what NightOverIsDead answers
    float life = 50;
    engine::Vec2 position;
    bool control = true;
    // The scene has no cat object, so callers get null here.
    engine::GameObject* CatObject() override { return nullptr; }
    void LoadSaveData() override { log.push_back("cat.LoadSaveData"); }
    void GameStart(engine::Vec2 p, bool rainy) override {
        position = p;
        log.push_back(std::string("cat.GameStart ") + (rainy ? "rainy" : "dry"));
    }
    void Sleep(bool isNightOver) override {
        log.push_back(std::string("cat.Sleep ") + (isNightOver ? "true" : "false"));
    }
    // With dies set, life drops to 0 before the answer is returned, so a caller that reads Life()
    // afterwards sees 0 and not the starting 50.
    bool NightOverIsDead() override {
        log.push_back("cat.NightOverIsDead");
        if (dies) life = 0;
        return dies;
    }
    void StopTime() override { log.push_back("cat.StopTime"); }
    void StartTime() override { log.push_back("cat.StartTime"); }
    void TargetPositionToCurrentPosition() override {}
    void SetControl(bool on) override { control = on; }
    void SetPosition(engine::Vec2 p) override { position = p; }
    float Life() const override { return life; }
};

// Holds the transition's callbacks so a test decides when the slide arrives.
struct FakeCamera : WorldCameraLink {
    Log& log;
    explicit FakeCamera(Log& l) : log(l) {}
    bool shown = false, night = false, rain = false;
    // Both are empty until ToNight fills them, and calling an empty std::function throws.
    std::function<void()> blind, arrive;
    void SetActive(bool s) override { shown = s; }
    void SetParent(engine::GameObject*) override {}
    void InitPosition(float, float) override {}
    // night turns true at once, before either callback has run, so IsNight() already answers true
    // while the slide is still pending.
    void ToNight(std::function<void()> b, std::function<void()> n) override {
        log.push_back("camera.ToNight");
        night = true;
        blind = std::move(b);
        arrive = std::move(n);
    }
    void ToMorning() override { night = false; }
    void SetActiveRain(bool a) override { rain = a; }
    bool IsNight() const override { return night; }
    // Needs an earlier ToNight, since neither callback is checked for being empty. blind runs
    // before arrive, and both stay stored, so a second call would run them again.
    void FinishTransition() {
        blind();
        arrive();
    }
};

struct FakeWindows : WorldWindowsLink {
    Log& log;
    explicit FakeWindows(Log& l) : log(l) {}
    std::string dayText;
    // Stays at -1 until the first UpdateTimeSlider, which tells a missing call from a slider at 0.
    float slider = -1;
    // Stays at -100 until the sleep window is asked for; 0 would not do as a marker, because a new
    // run stands at day 0.
    int sleepDay = -100;
    std::function<void()> pendingCover;  // the fade's black moment, run by the test
    void InitGameUI(std::function<void()>, std::function<void()>) override {}
    void UpdateTimeSlider(float f) override { slider = f; }
    // The prefix shows that the text came through this call: "8" is kept as "D-8".
    void UpdateDay(const std::string& text) override { dayText = "D-" + text; }
    void ShowGameUI() override {}
    void ShowToast(const std::string& id) override { log.push_back("toast " + id); }
    // The callback is stored and not run, so whatever the world leaves for the black screen waits
    // until the test calls pendingCover(). A second fade before that replaces the first callback,
    // which is then lost.
    void FadeOut(std::function<void()> atCover) override {
        log.push_back("fade");
        pendingCover = std::move(atCover);
    }
    void ShowSleepUI(int d, WorldDateTime) override {
        sleepDay = d;
        log.push_back("sleepUI " + std::to_string(d));
    }
    void HideInterfaceUI() override {}
    void ShowSaveFailed(const std::string& reason) override { log.push_back("saveFailed " + reason); }
};

struct FakeProgress : WorldProgressLink {
    Log& log;
    explicit FakeProgress(Log& l) : log(l) {}
    void NpcLoadSaveData() override {}
    void NpcSave() override { log.push_back("npc.Save"); }
    // Puts day, half of the day and count into one entry, for example "ActiveNpcs 1 morning 2", so
    // a single lookup checks all three.
    void ActiveNpcs(int today, bool morning, int count) override {
        log.push_back("ActiveNpcs " + std::to_string(today) + (morning ? " morning " : " night ") +
                      std::to_string(count));
    }
    void NpcLikeExpDec(int exp) override { log.push_back("NpcLikeExpDec " + std::to_string(exp)); }
    void SavePointLoadSaveData() override {}
    void SavePointSave() override { log.push_back("savePoint.Save"); }
    void UpdateLevel() override {}
    void UpdateToast() override {}
    void UpdateSavePoint() override {}
    int DialogueCount() const override { return 1; }
    engine::Vec2 SavePointPosition() const override { return {10, 20}; }
    void ShowTutorial() override {}
    void ClearSleepGuide() override { log.push_back("ClearSleepGuide"); }
    // The cast drops the fraction, so a life of 49.9 is logged as life=49.
    void Ending(float life, bool lastDay) override {
        log.push_back("Ending life=" + std::to_string(int(life)) + (lastDay ? " last" : " early"));
    }
};

// The tables behind a test; change them before SetUp builds the world.
struct WorldTables {
    // Several checks depend on these numbers. totalDay 10 gives the day text "8" on day 2, and
    // stealDecLikeExp 7 comes back in the log as "NpcLikeExpDec 7". A rainyDayCount of 0 leaves
    // the list of rainy days empty unless a test raises it.
    nlohmann::json system = {{"id", "SYSTEM"},
                             {"totalDay", 10},
                             {"totalTime", 300},
                             {"morningOfTimePercent", 0.5},
                             {"npcDialogueMaxCount", 2},
                             {"stealDecLikeExp", 7},
                             {"playerSavePointIntervalX", 1.0},
                             {"playerSavePointIntervalY", -1.0},
                             {"rainyDayCount", 0}};
    // MILK shares the fish picture, so a check that must tell these two apart has to use the id.
    nlohmann::json items = nlohmann::json::array({{{"id", "FISH"}, {"spriteFileName", "fish"}},
                                                  {{"id", "BREAD"}, {"spriteFileName", "bread"}},
                                                  {{"id", "MILK"}, {"spriteFileName", "fish"}}});
    // BIN has a single supply, so one call empties it. STALL is stolen from, and its weights 0, 0
    // and 5 leave MILK as the one possible result. CART's weights 1 and 3 give BREAD three times
    // out of four. The 1000 supplies of STALL and CART outlast the 800 draws of the weights test.
    nlohmann::json suppliers = nlohmann::json::array(
        {{{"id", "BIN"},
          {"runtimeAnimatorFileName", "supplier"},
          {"x", 3},
          {"y", 4},
          {"itemSupplierSupplyCount", 1},
          {"supplyItemArrays", {{{"itemId", "FISH"}, {"probability", 1}}}}},
         {{"id", "STALL"},
          {"isSteal", true},
          {"runtimeAnimatorFileName", "supplier"},
          {"itemSupplierSupplyCount", 1000},
          {"supplyItemArrays",
           {{{"itemId", "FISH"}, {"probability", 0}},
            {{"itemId", "BREAD"}, {"probability", 0}},
            {{"itemId", "MILK"}, {"probability", 5}}}}},
         {{"id", "CART"},
          {"runtimeAnimatorFileName", "supplier"},
          {"itemSupplierSupplyCount", 1000},
          {"supplyItemArrays",
           {{{"itemId", "FISH"}, {"probability", 1}}, {{"itemId", "BREAD"}, {"probability", 3}}}}}});
    nlohmann::json savePointUpgrades = nlohmann::json::array();
    nlohmann::json quests = nlohmann::json::array();
    // KEY has a position of its own in the table, while LETTER gives none.
    nlohmann::json specialItems =
        nlohmann::json::array({{{"id", "KEY"}, {"runtimeAnimatorFileName", "supplier"}, {"x", -2}, {"y", 5}},
                               {{"id", "LETTER"}, {"runtimeAnimatorFileName", "supplier"}}});
};

class WorldTest : public game_test::TableFolderTest {
  protected:
    WorldTables tables;
    // Must stay declared above the four fakes: members are built in declaration order, and each
    // fake binds a reference to this log.
    Log log;
    FakeCat cat{log};
    FakeCamera camera{log};
    FakeWindows windows{log};
    FakeProgress progress{log};
    // Points at the current WorldManager::instance and does not own it. After its game object is
    // destroyed the pointer dangles, so a test must call MakeWorld again before using it.
    WorldManager* world = nullptr;
    // At 100 pixels to the unit these are 0.5 x 0.4 and 0.88 x 0.2 units, the numbers behind the
    // size checks of the contact areas.
    engine::PicturePtr fish = Picture("fish", 50, 40), bread = Picture("bread", 88, 20);
    std::vector<std::shared_ptr<engine::AudioClip>> music = {Clip("bgm_day"), Clip("bgm_rain"),
                                                             Clip("bgm_fixed_rain"), Clip("bgm_night")};

    // A second of silence under a name: the silent backend reports it playing for that long.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        engine::AudioFileInfo info;
        // Length is frames over rate, 1000 / 1000 = 1 second, so the two values must change
        // together.
        info.sampleRate = 1000;
        info.channels = 1;
        info.frames = 1000;
        return std::make_shared<engine::AudioClip>(name, "", info);
    }

    void SetUp() override {
        TableFolderTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check loading would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        LoadData();
    }

    // The files come first and the GameData component last, since it reads them from the folder
    // once frames run. Uses ASSERT, so it has to return void.
    void LoadData() {
        // The names listed here are tables that get no records from the writes below.
        NewFolder("world", {"achievement", "cutscene", "cutscenedialogue", "dialogue", "ending",
                            "hiddenstorynpc", "npc"});
        Write("system", {{"systems", {tables.system}}});
        Write("savepointupgrade", {{"savePointUpgrade", tables.savePointUpgrades}});
        Write("quest", {{"quests", tables.quests}});
        Write("item", {{"items", tables.items}});
        Write("itemsupplier", {{"itemSuppliers", tables.suppliers}});
        Write("specialitem", {{"specialItems", tables.specialItems}});
        // The supplier and special item records name this controller. Its two states share one
        // clip that holds nothing but a length, so the picture on a sprite is the one a test puts
        // there.
        auto controller = engine::AnimatorController::LoadText(
            R"({"states":[{"name":"enable","clip":"c"},{"name":"disable","clip":"c"}],"clips":{"c":{"length":1}}})",
            "supplier");
        ASSERT_TRUE(controller) << controller.error;
        GameDataDef def;
        def.dataFolder = folder.string();
        def.scanAssetFolders = false;
        def.sprites = {fish, bread};
        // The town map's pictures (TownMapTest).
        for (const char* name : {"grass", "lamp", "sign_jp", "sign_kr", "roof", "roof_lit",
                                 "car_red_left_bottom", "car_red_right_top"})
            def.sprites.push_back(Picture(name, 40, 160));
        def.audioClips = music;
        def.runtimeAnimatorControllers = {controller.controller};
        runtime->CreateObject("GameData")->AddComponent<GameData>(def);
        // Loading may take several frames, so the loop stops on success or failure and after 100
        // frames at the latest. A load that hangs then ends in the assertion below instead of
        // blocking the run.
        for (int i = 0; i < 100 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            runtime->Frame(1.0 / 60);
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
    }

    // A world with every link installed (or none, with `linked` false), built as the loader does.
    WorldManager* MakeWorld(bool linked = true) {
        WorldManagerDef def = WorldManagerDef::Town();
        // The world receives plain addresses of fixture members. With linked false they are left
        // unset, which gives a world without neighbours.
        runtime->Instantiate(WorldManager::Template(def, [&](WorldManager& w) {
            if (!linked) return;
            w.links.cat = &cat;
            w.links.gameCamera = &camera;
            w.links.windows = &windows;
            w.links.progress = &progress;
        }));
        // Read after Instantiate, when the new world has become the current instance.
        world = WorldManager::instance;
        return world;
    }

    // Frames of `dt` until the world clock has passed `seconds` (or `maxFrames` ran out).
    void RunClockTo(float seconds, double dt = 0.25) {
        // The clock is compared between frames, so it can end a little past the target, and a
        // target already reached runs no frame. The frame limit ends the wait when the clock
        // stands still.
        for (int i = 0; i < 100000 && world->time < seconds; ++i) runtime->Frame(dt);
    }
    // Does not look at the world, so it also works before MakeWorld.
    void Frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) runtime->Frame(dt);
    }
};

}  // namespace game::testing
