/*
 * Drives a SavePointUpgradeManager with no real window or cat. MakeManager writes the fixture's
 * table rows to a folder, loads GameData from it, and then builds the manager with its play link
 * pointing at FakeLinks. A talk that opens the window ends in ShowWindow, which keeps the lines
 * and both callbacks; a test presses a button by calling one of them, and reads the effects from
 * the fake or the manager. The tables are read inside MakeManager, so a test that changes them
 * must do so before that call. The manager holds a pointer to the fake, which therefore has to
 * outlive it.
 */
#pragma once
// A headless runtime on hand-made tables (three stages: 2 fish and 1 milk, nothing, then the top), an
// in-memory store and a recording stand-in for everything the upgrades reach outside themselves.
// Without a LocalizationManager every text is its own identifier.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Picture.h"
#include "game/TableFolderTest.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/upgrade/SavePointUpgradePlayLink.h"

namespace game::upgradetest {

struct FakeLinks : SavePointUpgradePlayLink {
    std::optional<std::string> held;
    std::vector<std::string> log;  // calls in order
    // The window as last shown; `shown` false once hidden.
    bool shown = false;
    std::vector<std::string> lines;
    bool isSelect = false;
    Callback exit, give;

    std::optional<std::string> HeldItemId() const override { return held; }
    void TakeHeldItem() override { held.reset(); }
    void ResumePlay() override { log.push_back("resume"); }
    // Stores the callbacks without calling them, so the test decides when a button is pressed. An
    // empty give callback is how a talk without a give button shows up here.
    void ShowWindow(std::vector<std::string> l, bool select, Callback e, Callback g) override {
        shown = true;
        lines = std::move(l);
        isSelect = select;
        exit = std::move(e);
        give = std::move(g);
    }
    // Leaves the lines and callbacks in place, so shown is the field that tells whether the window
    // is still up.
    void HideWindow() override { shown = false; }
    void ShowToast(const std::string& text) override { log.push_back("toast " + text); }
    void PlaySound(const std::string& name) override { log.push_back("sound " + name); }
    void ClearActiveTutorial(const std::string& q) override { log.push_back("tutorial " + q); }
    void CheckAchievementSavePoint() override { log.push_back("achievement stage"); }
    void CheckAchievementAllSavePoint() override { log.push_back("achievement all"); }
};

inline nlohmann::json Stage(const std::string& id, float x, const std::string& sprite,
                            const std::string& toast, nlohmann::json owed,
                            nlohmann::json ability = nlohmann::json::object()) {
    // Mirrors x into y, so a stage at x = 2 stands at y = -2 and a swapped or stale coordinate is
    // noticed. The dialogue ids are built from the stage id, which lets a test see whose text was
    // shown.
    return {{"id", id},
            {"x", x},
            {"y", -x},
            {"spriteFileName", sprite},
            {"startLocalizationIds", {id + "_START_1", id + "_START_2"}},
            {"incompleteLocalizaitonIds", {id + "_INCOMPLETE"}},
            {"completeLocalizaitonIds", {id + "_COMPLETE"}},
            {"toastLocalizationId", toast},
            {"savePointUpgradeAbility", ability},
            {"savePointUpgradeItemArrays", owed}};
}

struct UpgradeTables {
    nlohmann::json system = {{"id", "SYSTEM"},
                             {"totalDay", 10},
                             {"totalTime", 300},
                             {"morningOfTimePercent", 0.5},
                             {"npcDialogueMaxCount", 2},
                             {"savePointUpgradeList", {"BOX", "CRATE", "SHELTER"}},
                             {"savePointUpgradeNpcX", 3.5},
                             {"savePointUpgradeNpcY", -2.0}};
    nlohmann::json items = nlohmann::json::array({{{"id", "FISH"}, {"nameLocalizationId", "ITEM_FISH"}},
                                                  {{"id", "MILK"}, {"nameLocalizationId", "ITEM_MILK"}},
                                                  {{"id", "BREAD"}, {"nameLocalizationId", "ITEM_BREAD"}}});
    // SHELTER owes 9 BREAD although it is the top stage. This lets a test tell a top stage that
    // ignores its row from one that merely has an empty list.
    nlohmann::json stages = nlohmann::json::array(
        {Stage("BOX", 1, "box", "", {{{"itemId", "FISH"}, {"count", 2}}, {{"itemId", "MILK"}, {"count", 1}}}),
         Stage("CRATE", 2, "crate", "TOAST_CRATE", nlohmann::json::array(),
               {{"life", 10}, {"hungry", 20}, {"speed", 0.5}, {"dialogueCount", 1}}),
         Stage("SHELTER", 3, "shelter", "TOAST_SHELTER", {{{"itemId", "BREAD"}, {"count", 9}}})});
};

class UpgradeTest : public game_test::TableFolderTest {
  protected:
    UpgradeTables tables;
    FakeLinks links;
    SavePointUpgradeManager* manager = nullptr;

    // GameData over `tables`, then the manager as the loader builds it.
    SavePointUpgradeManager* MakeManager() {
        NewFolder("upgrade", {"achievement", "cutscene", "cutscenedialogue", "dialogue", "ending",
                              "hiddenstorynpc", "npc", "quest", "itemsupplier", "specialitem"});
        Write("system", {{"systems", {tables.system}}});
        Write("savepointupgrade", {{"savePointUpgrade", tables.stages}});
        Write("item", {{"items", tables.items}});
        GameDataDef def;
        def.dataFolder = folder.string();
        def.scanAssetFolders = false;
        // The names have to match spriteFileName in the stage rows, because the asset folders are
        // not scanned. The sizes differ so that a changed picture also changes the save point's
        // area.
        def.sprites = {Picture("box", 100, 60), Picture("crate", 200, 120), Picture("shelter", 300, 200),
                       Picture("npc_upgrade_stand", 80, 170)};
        runtime->CreateObject("GameData")->AddComponent<GameData>(def);
        // Loading is spread over frames, so the runtime is stepped until GameData is ready or has
        // failed. The limit of 100 frames, about 1.7 seconds of game time, keeps a stuck load from
        // hanging the test; the check below then reports it.
        for (int i = 0; i < 100 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            runtime->Frame(1.0 / 60);
        EXPECT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        runtime->Instantiate(SavePointUpgradeManager::Template(
            {}, [this](SavePointUpgradeManager& m) { m.links.play = &links; }));
        manager = SavePointUpgradeManager::instance;
        return manager;
    }

    // A talk, then the give button with `item` in the cat's mouth.
    void TalkAndGive(const std::optional<std::string>& item) {
        manager->CollisionSavePointUpgardeNpc();
        ASSERT_TRUE(links.give) << "the talk offered no give button";
        // Set after the talk has opened, so the give must read the mouth when the button is
        // pressed.
        links.held = item;
        // Called through a copy, because a give that pays the last item or is refused opens a new
        // window, and ShowWindow then overwrites links.give while the call is still running.
        Callback give = links.give;
        give();
    }

    // The morning steps as the world runs them.
    void Morning() {
        // The stage has to rise first: the toast and the save point's place and picture are taken
        // from the stage in effect, and would otherwise be a morning late.
        manager->UpdateLevel();
        manager->UpdateToast();
        manager->UpdateSavePoint();
    }
};

}  // namespace game::upgradetest
