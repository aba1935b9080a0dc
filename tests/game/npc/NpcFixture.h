/*
 * Writes characters, quests, items and their lines as JSON, loads them through GameData and hands
 * a test an NpcManager whose outside calls land in recording fakes. A test edits the tables and
 * pictures first and then calls MakeManager, because the tables are written to disk there and
 * later edits no longer reach the manager. After that, control runs from the test through the
 * manager or a character into the fakes. Their public fields work both ways: the test sets what
 * the code will be told and reads back what the code did.
 */
#pragma once
// A headless runtime on hand-made tables, an in-memory store and recording stand-ins for everything a
// character reaches outside itself (the cat, the world, progress, the dialogue windows). Without a
// LocalizationManager every text is its own identifier.
//
// Liking: 100 experience a level, levels 1 to 4, ending level 5. Two characters:
//   MINA  welcomes favours, days 2 and 3, mornings only, loses liking to stealing, drops BREAD after a
//         talk; MILK good, FISH so-so, SPOILED bad, ROCK fist. At level 2 she wants FISH (Q_FISH,
//         rewards SAUSAGE at (7, 8)).
//   GIL   refuses favours, every day 1 to 10, morning and night. At level 3 he sends the cat to MINA
//         (Q_TALK, MINA's words on it are Q_TALK_MINA).
// Each level L of character X has the conversations X_L_A and X_L_B, the favour X_L_FAVOR and the
// present answers X_L_GOOD, X_L_NORMAL, X_L_BAD, X_L_NONE.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Picture.h"
#include "game/TableFolderTest.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/npc/Npc.h"
#include "game/npc/NpcDialogueLink.h"
#include "game/npc/NpcManager.h"
#include "game/npc/NpcPlayLink.h"

namespace game::npctest {

using Lines = std::vector<std::string>;

// Answers come from plain fields that a test may change at any moment. Calls that merely announce
// something go into `log`, while calls that change state (play, held item, life, quests) change
// the fields instead and leave no log line.
struct FakeLinks : NpcPlayLink {
    int day = 1;
    // A plain flag, not a count: two StopPlay calls followed by one ResumePlay leave it true.
    bool playing = true;
    std::optional<std::string> held;
    // A running total over the whole test, so two losses of 15 read as 30.
    float lifeLost = 0;
    std::set<std::string> quests, completed, spokenFor;  // spokenFor: quests whose errand is done
    std::map<std::string, std::string> dialogueQuest;    // npcId -> quest that wants a word with it
    std::vector<std::string> log;                        // calls in order
    std::string popUpText, popUpOk;
    Callback popUpOkCallback;

    void StopPlay() override { playing = false; }
    void ResumePlay() override { playing = true; }
    int Day() const override { return day; }
    std::optional<std::string> HeldItemId() const override { return held; }
    void TakeHeldItem() override { held.reset(); }
    void DecLife(float life) override { lifeLost += life; }
    // A question with side effects. On a match it writes the quest into `questId`, marks the
    // errand as done for OtherNpcDialogue and drops the entry, so a second call for the same
    // character answers false. On a miss `questId` keeps whatever the caller had in it.
    bool IsInDialogueQuest(const std::string& npcId, std::optional<std::string>& questId) override {
        auto it = dialogueQuest.find(npcId);
        if (it == dialogueQuest.end()) return false;
        questId = it->second;
        // Has to come before the erase, which destroys the string that `it` points at.
        spokenFor.insert(it->second);
        dialogueQuest.erase(it);
        return true;
    }
    bool IsInQuestCompleteList(const std::string& q) const override { return completed.count(q) != 0; }
    bool IsInQuestList(const std::string& q) const override { return quests.count(q) != 0; }
    void AddQuestList(const std::string& q) override { quests.insert(q); }
    // Moves the quest from one set to the other, so it is never both running and complete. It does
    // not ask whether the quest was running, and `spokenFor` keeps its entry.
    void QuestClear(const std::string& q) override {
        quests.erase(q);
        completed.insert(q);
    }
    bool OtherNpcDialogue(const std::string& q) const override { return spokenFor.count(q) != 0; }
    // The casts cut the fraction off, which keeps the log line short: a reward at (7, 8) reads
    // "item SAUSAGE 7,8", and 7.9 would read 7 as well.
    void AppearItem(const std::string& id, engine::Vec2 p) override {
        log.push_back("item " + id + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
    void AppearSpecialItem(const std::string& id) override { log.push_back("special " + id); }
    void ClearActiveTutorial(const std::string& q) override { log.push_back("tutorial " + q); }
    void CheckPassiveTutorial(int level) override { log.push_back("passive " + std::to_string(level)); }
    // The flag is left out of the log line, so a test cannot tell from it which value was passed.
    void ClearAchievement(const std::string& id, bool) override { log.push_back("achievement " + id); }
    void PlayUnderAttackAni() override { log.push_back("under attack"); }
    void PlayUnderAttackIdleAni() override { log.push_back("under attack idle"); }
    // Keeps the last pop-up without running anything. A test presses ok by calling
    // `popUpOkCallback`; the other callback is dropped and cannot be pressed.
    void ShowPopUp(const std::string& contents, const std::string& ok, Callback,
                   Callback okCallback) override {
        popUpText = contents;
        popUpOk = ok;
        popUpOkCallback = std::move(okCallback);
    }
    void PlaySound(const std::string& name) override { log.push_back("sound " + name); }
};

// The window last opened, what it was handed, and the effects played.
struct FakeWindows : NpcDialogueLink {
    std::string open;  // "dialogue", "favor", "present", "select" or ""
    Lines lines;
    std::string npcId;
    int likeLevel = 0, likeExp = 0;
    // Written by ShowDialogue alone, so after another window opens it still holds the value of the
    // last dialogue.
    bool isSelect = false;
    // Handed over by ShowPresent and kept after the window closes. Nothing here runs it; the test
    // calls it to play the end of the present scene.
    Callback endAction;
    std::vector<std::string> effects;

    // Overwrites the previous window's lines, character and liking, so what a test reads belongs
    // to one opening. `isSelect`, `endAction` and `effects` are not reset.
    void Opened(const char* window, const Lines& l, const std::string& id, int level, int exp) {
        open = window;
        lines = l;
        npcId = id;
        likeLevel = level;
        likeExp = exp;
    }
    void ShowDialogue(const Lines& l, const std::string& id, int level, int exp, bool select) override {
        Opened("dialogue", l, id, level, exp);
        isSelect = select;
    }
    void ShowFavor(const Lines& l, const std::string& id, int level, int exp) override {
        Opened("favor", l, id, level, exp);
    }
    void ShowPresent(const Lines& l, const std::string& id, int level, int exp, Callback end) override {
        Opened("present", l, id, level, exp);
        endAction = std::move(end);
    }
    // This call carries no lines and no experience. The zero in `likeExp` afterwards is a filler,
    // not the character's liking.
    void ReturnToSelect(const std::string& id, int level) override { Opened("select", {}, id, level, 0); }
    // Clears the name of whichever window is open. The lines and the character stay, so a test can
    // still check what the closed window showed.
    void ClosePresent() override { open.clear(); }
    void PlayHeartUpAni() override { effects.push_back("heart"); }
    void PlayBadUpAni() override { effects.push_back("bad"); }
    void PlayFistUpAni() override { effects.push_back("fist"); }
    void HideHeart() override { effects.push_back("hide heart"); }
    void HideBad() override { effects.push_back("hide bad"); }
    void HideFist() override { effects.push_back("hide fist"); }
    void PlayPortraitShakeAni() override { effects.push_back("shake"); }
    void PlayPortraitIdleAni() override { effects.push_back("portrait idle"); }
    void PlayFavorWindowIdleAni() override { effects.push_back("favor idle"); }
    void PlayPresentWindowIdleAni() override { effects.push_back("present idle"); }
};

// One full character record with lines for every level. What differs between characters beyond the
// arguments (quests, liked items, the item given) starts empty and is filled in by NpcTables.
inline nlohmann::json Character(const std::string& id, bool likesFavours, nlohmann::json days, bool morning,
                                bool night) {
    nlohmann::json talks = nlohmann::json::array(), favours = nlohmann::json::array(),
                   presents = nlohmann::json::array();
    // Runs to 5 and not to the maximum of 4, because a character at the ending level needs lines
    // as well.
    for (int level = 1; level <= 5; ++level) {
        const std::string at = id + "_" + std::to_string(level);
        // Two entries with one line each, not one entry with two lines: MINA at level 2 has the
        // separate conversations MINA_2_A and MINA_2_B.
        talks.push_back(
            {{"likeLevel", level},
             {"npcDialogueList", {{{"dialogueIdList", {at + "_A"}}}, {{"dialogueIdList", {at + "_B"}}}}}});
        favours.push_back({{"likeLevel", level}, {"dialogueIdList", {at + "_FAVOR"}}});
        presents.push_back({{"likeLevel", level},
                            {"npcPresentDialogue",
                             {{"goodDialogueIds", {at + "_GOOD"}},
                              {"normalDialogueIds", {at + "_NORMAL"}},
                              {"badDialogueIds", {at + "_BAD"}},
                              {"nonDialogueIds", {at + "_NONE"}}}}});
    }
    return {{"id", id},
            {"x", 1.0},
            {"y", 2.0},
            {"isLikeDialogue", likesFavours},
            {"activeDay", days},
            {"isAppearMorning", morning},
            {"isAppearNight", night},
            {"nameLocalizationId", id},
            {"npcLikeGiveItem", {{"itemId", ""}, {"x", 0}, {"y", 0}, {"supplyCount", 0}}},
            {"npcHeadPortrait", ""},
            {"isNpcStealDecExp", false},
            {"dialogueSoundFileName", "greet_" + id},
            {"questArrays", nlohmann::json::array()},
            {"cutSceneArrays", nlohmann::json::array()},
            {"likeItemArrays", nlohmann::json::array()},
            {"npcPortraitArrays",
             {{{"likeLevel", 2}, {"spriteFileName", id + "_shy"}},
              {{"likeLevel", 5}, {"spriteFileName", id + "_warm"}}}},
            {"npcDialogueArrays", talks},
            {"npcFavorDialogueArrays", favours},
            {"npcPresentDialogueArrays", presents},
            {"runtimeAnimatorfileNameArrays", nlohmann::json::array()},
            {"npcHeadPortraitDictionaryArrays", nlohmann::json::array()}};
}

// Kept as JSON instead of typed records, so a test can change a single key, or leave a wrong value
// in it, before MakeManager writes the files.
struct NpcTables {
    // The four present amounts (50, 20, 30, 99) all differ and stay below the 100 of a level, so a
    // change in experience can show which one was used. The ending level sits one above the
    // maximum.
    nlohmann::json system = {{"id", "SYSTEM"},           {"npcLikeMaxLevel", 4},
                             {"npcEndingLikeLevel", 5},  {"npcLikeMinLevel", 1},
                             {"npcLikeMaxExp", 100},     {"npcLikeMinExp", 0},
                             {"npcDialogueMaxCount", 2}, {"npcIncLikeExp", 10},
                             {"goodPresentLikeExp", 50}, {"normalPresentLikeExp", 20},
                             {"badPresentLikeExp", 30},  {"nonPresentLikeExp", 99},
                             {"fistDecLife", 15}};
    nlohmann::json npcs;
    nlohmann::json quests;

    NpcTables() {
        nlohmann::json mina = Character("MINA", true, {2, 3}, true, false);
        mina["isNpcStealDecExp"] = true;
        // Replaces the empty gift that Character() puts in; GIL keeps the empty one.
        mina["npcLikeGiveItem"] = {{"itemId", "BREAD"}, {"x", 3}, {"y", 4}, {"supplyCount", 9}};
        mina["likeItemArrays"] = {{{"likeItem", "MILK"}, {"presentLikeType", "GOOD"}},
                                  {{"likeItem", "FISH"}, {"presentLikeType", "NORMAL"}},
                                  {{"likeItem", "SPOILED"}, {"presentLikeType", "BAD"}},
                                  {{"likeItem", "ROCK"}, {"presentLikeType", "FIST"}}};
        mina["questArrays"] = {{{"likeLevel", 2}, {"questId", "Q_FISH"}}};
        nlohmann::json gil = Character("GIL", false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, true);
        // GIL rates nothing but MILK. FISH, which MINA rates, is an unlisted present for him.
        gil["likeItemArrays"] = {{{"likeItem", "MILK"}, {"presentLikeType", "GOOD"}}};
        gil["questArrays"] = {{{"likeLevel", 3}, {"questId", "Q_TALK"}}};
        // The order is relied on: tests reach MINA's record as `npcs[0]`.
        npcs = {mina, gil};
        // The two Q_LIKE quests are in no character's `questArrays`. They exist so that the
        // manager can be asked about their like conditions directly.
        quests = {Quest("Q_FISH", "MINA", "FISH", "SAUSAGE", {}), Quest("Q_TALK", "GIL", "", "", {}),
                  Quest("Q_LIKE_ANY", "GIL", "", "",
                        {{{"npcId", "MINA"}, {"likeLevel", 3}}, {{"npcId", "GIL"}, {"likeLevel", 2}}}),
                  Quest("Q_LIKE_NONE", "GIL", "", "", nlohmann::json::array())};
        // Index 1 is Q_TALK in the list above, so a quest put in front of it would receive MINA's
        // line instead. It is set afterwards because Quest() leaves this list empty.
        quests[1]["questDialogueArrays"] = {{{"npcId", "MINA"}, {"dialogueList", {"Q_TALK_MINA"}}}};
    }

    // Passing `{}` for `likes` gives a null JSON value, not an empty list. It is turned into `[]`
    // below, so the file holds a list either way.
    static nlohmann::json Quest(const std::string& id, const std::string& npc, const std::string& wanted,
                                const std::string& reward, nlohmann::json likes) {
        return {{"id", id},
                {"acceptDialogueList", {id + "_ACCEPT"}},
                {"incompleteDialogueList", {id + "_INCOMPLETE"}},
                {"completeDialogueList", {id + "_COMPLETE"}},
                {"specialItemId", ""},
                {"recivedItemId", wanted},
                {"likeNpcArrays", likes.is_null() ? nlohmann::json::array() : likes},
                {"isLikeLevelAll", false},
                {"rewordItemId", reward},
                {"x", 7},
                {"y", 8},
                {"npcId", npc},
                {"achievementId", "ACH_" + id},
                {"questDialogueArrays", nlohmann::json::array()}};
    }

    // Every line id the characters and quests name, spoken by their character.
    nlohmann::json Dialogues() const {
        // The outer brace makes a list holding one object. The lambda below depends on that, since
        // push_back appends to a list.
        nlohmann::json lines = {{{"id", "PLAYER_NON_ITEM"},
                                 {"speakerLocalizationId", "PLAYER"},
                                 {"contentLocalizationId", "DIALOGUE_PLAYER_NON_ITEM"}}};
        // The text differs from the id by its ending, so a test can tell which of the two it was
        // given: the line MINA_1_A has the text MINA_1_A_TEXT.
        auto add = [&](const std::string& id, const std::string& speaker) {
            lines.push_back(
                {{"id", id}, {"speakerLocalizationId", speaker}, {"contentLocalizationId", id + "_TEXT"}});
        };
        for (const auto& npc : npcs) {
            const std::string id = npc["id"];
            for (int level = 1; level <= 5; ++level) {
                const std::string at = id + "_" + std::to_string(level);
                // Must match the endings Character() uses. A new kind of line there needs its
                // ending here too, or its id will have no dialogue record.
                for (const char* end : {"_A", "_B", "_FAVOR", "_GOOD", "_NORMAL", "_BAD", "_NONE"})
                    add(at + end, id);
            }
        }
        for (const auto& quest : quests) {
            const std::string id = quest["id"];
            for (const char* end : {"_ACCEPT", "_INCOMPLETE", "_COMPLETE"}) add(id + end, quest["npcId"]);
        }
        // Added by hand because it does not follow the quest pattern: the quest belongs to GIL,
        // but MINA speaks the line.
        add("Q_TALK_MINA", "MINA");
        return lines;
    }
};

class NpcTest : public game_test::TableFolderTest {
  protected:
    NpcTables tables;
    FakeLinks links;
    FakeWindows windows;
    // Null until MakeManager has run. Get and Morning use it unchecked, so a test asserts on
    // MakeManager's result first.
    NpcManager* manager = nullptr;
    std::vector<SpritePtr> sprites;  // pictures the content offers

    // GameData over `tables`, then the manager as the loader builds it, on a new run.
    NpcManager* MakeManager(bool withWindows = true) {
        // The tables named here are the ones this fixture has no rows for; the others are written
        // below. All of it has to be on disk before the GameData component starts to read.
        NewFolder("npc", {"achievement", "cutscene", "cutscenedialogue", "ending", "hiddenstorynpc",
                          "itemsupplier", "specialitem", "savepointupgrade"});
        Write("system", {{"systems", {tables.system}}});
        Write("npc", {{"npcs", tables.npcs}});
        Write("quest", {{"quests", tables.quests}});
        Write("dialogue", {{"dialogues", tables.Dialogues()}});
        nlohmann::json items = nlohmann::json::array();
        // BREAD, SAUSAGE and PEBBLE are in nobody's liked items, which makes them presents without
        // a rating.
        for (const char* id : {"FISH", "MILK", "BREAD", "SPOILED", "ROCK", "SAUSAGE", "PEBBLE"})
            items.push_back({{"id", id}, {"nameLocalizationId", std::string("ITEM_") + id}});
        Write("item", {{"items", items}});
        GameDataDef def;
        def.dataFolder = folder.string();
        def.scanAssetFolders = false;
        def.sprites = sprites;
        runtime->CreateObject("GameData")->AddComponent<GameData>(def);
        // Loading is spread over frames, so the runtime has to run. The loop ends early on success
        // or failure and gives up after 100 frames, so a stuck load fails the check below instead
        // of hanging the test.
        for (int i = 0; i < 100 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            runtime->Frame(1.0 / 60);
        EXPECT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        runtime->Instantiate(NpcManager::Template([this, withWindows](NpcManager& m) {
            // The manager gets the address of the fake, so a day, held item or quest that the test
            // sets later is what its next call sees.
            m.links.play = &links;
            m.links.dialogue = withWindows ? &windows : nullptr;
        }));
        manager = NpcManager::instance;
        // With nothing in the store this starts a new run. A missing instance is returned as null
        // for the test to assert on.
        if (manager) manager->LoadSaveData();
        return manager;
    }

    // The id must be one of the characters in `tables`; the result of Find is not checked.
    Npc& Get(const std::string& id) { return *manager->Find(id); }

    // A morning as the world starts it: day `day`, two conversations each.
    void Morning(int day) {
        // The day goes to both places, since the manager gets it as an argument but can also ask
        // the link. A test that calls ActiveNpcs itself leaves the link's day as it was.
        links.day = day;
        manager->ActiveNpcs(day, true, 2);
    }

    void Frames(double seconds) {
        // A part of a frame counts as a whole one: 0.04 seconds runs frames at 0, 0.017 and 0.033,
        // three in all.
        for (double t = 0; t < seconds; t += 1.0 / 60) runtime->Frame(1.0 / 60);
    }
};

}  // namespace game::npctest
