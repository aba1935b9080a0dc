// The character directory over hand-made characters (the npc fixture's MINA and GIL, and NPC_7 between
// them, whom every opening starts on) and the window shell, headless. Without a LocalizationManager
// every text is its own identifier.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/directory/NpcButtonUI.h"
#include "game/directory/NpcDialogueLogUI.h"
#include "game/directory/NpcLikeInfoUI.h"
#include "game/directory/NpcLikeItemADManager.h"
#include "game/directory/NpcLikeItemButtonUI.h"
#include "game/directory/NpcLikeListTutorialLink.h"
#include "game/directory/NpcLikeListUI.h"
#include "game/npc/NpcFixture.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"

namespace game {
namespace {

using Ids = std::vector<std::string>;

// Notes the reported tutorial steps in order instead of acting on them, so a test can count them.
struct RecordingTutorial : NpcLikeListTutorialLink {
    Ids steps;
    void ClearActiveTutorial(const std::string& q) override { steps.push_back(q); }
};

// Drives the directory through its own button events and reads the result from its widgets and
// from the automation state. SetUp reshapes the tables first, then builds the characters and last
// the shell, whose directory makes its buttons only when first shown. Open and Reopen stand for
// the player's visits, and a changed level or experience shows after a reopening or a press on the
// character's button.
class NpcDirectoryTest : public npctest::NpcTest {
  protected:
    CanvasManager* shell = nullptr;
    NpcLikeListUI* directory = nullptr;
    engine::Automation* automation = nullptr;
    RecordingTutorial tutorial;
    // Runs of the callback given to Init; Reopen adds one too, because it leaves through the exit
    // button.
    int exits = 0;

    void SetUp() override {
        NpcTest::SetUp();
        // MINA is blind up to level 2 and known from 3 on; she lists BREAD as "NONE" and never names
        // SAUSAGE or PEBBLE.
        nlohmann::json& mina = tables.npcs[0];
        // Each likeLevel is the upper end of a range: the first entry covers levels 1 and 2, the
        // second 3 and 4. Level 5 lies past the last entry and still counts as known.
        mina["npcHeadPortraitDictionaryArrays"] = {{{"likeLevel", 2}, {"isBlind", true}},
                                                   {{"likeLevel", 4}, {"isBlind", false}}};
        // Last use of the mina reference: the insert below can move the array's elements and leave
        // it dangling.
        mina["likeItemArrays"].push_back({{"likeItem", "BREAD"}, {"presentLikeType", "NONE"}});
        // Index 1 puts NPC_7 between MINA and GIL, so starting on it cannot be mistaken for
        // starting on the pool's first. The test without NPC_7 erases the same index.
        tables.npcs.insert(tables.npcs.begin() + 1, npctest::Character("NPC_7", true, {1}, true, false));
        automation = &runtime->AddSystem<engine::Automation>();
        runtime->AddSystem<engine::Input>();
        // The tables must be complete by now, as the characters are made from them here.
        ASSERT_NE(MakeManager(), nullptr);
        runtime->Instantiate(BackButtonManager::Template());
        std::string error;
        shell = CanvasManager::Create(*runtime, CanvasManagerDef{}, &error);
        ASSERT_NE(shell, nullptr) << error;
        directory = shell->npcLikeListUI;
        ASSERT_NE(directory, nullptr);
        directory->links.tutorial = &tutorial;
    }

    // The exit callback is handed over anew before every Show, and the frame lets the opened
    // window settle before it is read.
    void Open() {
        directory->Init([this] { ++exits; });
        directory->Show();
        runtime->Frame(1.0 / 60);
    }
    void Reopen() {
        directory->ExitButtonEvent();
        Open();
    }
    // Needs an earlier Open, since the list is empty until then. An unknown id is recorded as a
    // failure, and the first button is returned only because a reference has to be.
    NpcButtonUI& Button(const std::string& id) {
        for (NpcButtonUI* b : directory->npcButtonUIList)
            if (b->NpcId() == id) return *b;
        ADD_FAILURE() << "no button for " << id;
        return *directory->npcButtonUIList.front();
    }
    NpcLikeInfoUI& Like() { return *directory->npcLikeInfoUI; }
    // Asks the automation anew on each call, so the result is never older than the last event.
    nlohmann::json State() { return automation->State()["npcDirectory"]; }
};

TEST_F(NpcDirectoryTest, ButtonsAreMadeOnTheFirstShowOnePerCharacterInPoolOrder) {
    EXPECT_TRUE(directory->npcButtonUIList.empty()) << "the shell stands before the characters";
    Open();
    Ids ids;
    for (const NpcButtonUI* b : directory->npcButtonUIList) ids.push_back(b->NpcId());
    // The pool follows the table, so NPC_7 stands second although the directory opens on it.
    EXPECT_EQ(ids, (Ids{"MINA", "NPC_7", "GIL"}));
    Reopen();
    EXPECT_EQ(directory->npcButtonUIList.size(), 3u) << "no second set on the next opening";
    // Items are counted from the item table and not from a character's likings: FISH, MILK, BREAD,
    // SPOILED, ROCK, SAUSAGE and PEBBLE.
    EXPECT_EQ(Like().buttonUIDictionary.Count(), 7) << "one item button per item of the table";
}

TEST_F(NpcDirectoryTest, APortraitIsASilhouetteWhileTheLevelIsBlind) {
    // Both sides of the border between 2 and 3 are tried. The closing step back to level 1 shows
    // that a portrait once revealed turns dark again.
    const struct {
        int level;
        bool blind;
    } cases[] = {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {1, true}};
    for (const auto& c : cases) {
        Get("MINA").LikeLevel = c.level;
        // Blindness is looked at after a new opening. On the first pass the directory has never
        // been open, so the exit event must also cope with that.
        Reopen();
        EXPECT_EQ(Button("MINA").IsBlind(), c.blind) << "level " << c.level;
        EXPECT_EQ(Button("MINA").portraitImage->color,
                  c.blind ? engine::Color::Black() : engine::Color::White())
            << "level " << c.level;
    }
    EXPECT_FALSE(Button("GIL").IsBlind()) << "a character without head-portrait levels is shown";
}

TEST_F(NpcDirectoryTest, TheGaugeReadsInTenthsAndOnlyTheEndingLevelIsMaxLevel) {
    // The gauge is experience / 10 rounded to a whole number of tenths, with halves going to the
    // even one: 25 gives 2.5 and so 0.2, 35 gives 3.5 and so 0.4, 99 gives 9.9 and so 1.0. The
    // text keeps the exact figure.
    const struct {
        int level, exp;
        const char* text;
        float gauge;
    } cases[] = {
        {1, 25, "25 / 100", 0.2f}, {2, 35, "35 / 100", 0.4f},
        {3, 99, "99 / 100", 1.0f}, {4, 0, "0 / 100", 0.0f},  // the highest level a character earns
        {5, 0, "MAX LEVEL", 0.0f},                           // the ending level
    };
    Open();
    for (const auto& c : cases) {
        Get("MINA").LikeLevel = c.level;
        Get("MINA").LikeExp = c.exp;
        // Pressing the button reads the level and experience again, so no reopening is needed
        // here.
        Button("MINA").NpcButtonEvent();
        EXPECT_EQ(Like().likeExp->text(), c.text) << "level " << c.level;
        EXPECT_EQ(Like().likeLevel->text(), std::to_string(c.level));
        EXPECT_FLOAT_EQ(Like().likeExpSlider->value(), c.gauge) << "level " << c.level;
    }
}

TEST_F(NpcDirectoryTest, ItemsGoToTheGroupOfTheirLikingAndUnlistedOrNoneItemsAreNotShown) {
    Open();
    Button("MINA").NpcButtonEvent();
    EXPECT_EQ(Like().ItemsIn(Like().loveContent), (Ids{"MILK"}));
    EXPECT_EQ(Like().ItemsIn(Like().sosoContent), (Ids{"FISH"}));
    EXPECT_EQ(Like().ItemsIn(Like().hateContent), (Ids{"SPOILED", "ROCK"})) << "bad and fist together";
    // Every item has its button in the dictionary, so these are found but switched off. BREAD is
    // listed as NONE; the other two are not listed at all.
    for (const char* hidden : {"BREAD", "SAUSAGE", "PEBBLE"})
        EXPECT_FALSE((*Like().buttonUIDictionary.Find(hidden))->gameObject()->activeSelf()) << hidden;

    // GIL lists only MILK: nothing stays where MINA's liking put it.
    Button("GIL").NpcButtonEvent();
    EXPECT_EQ(Like().ItemsIn(Like().loveContent), (Ids{"MILK"}));
    // MILK is loved by both characters, so only these two empty groups prove that MINA's items
    // were cleared away.
    EXPECT_TRUE(Like().ItemsIn(Like().sosoContent).empty());
    EXPECT_TRUE(Like().ItemsIn(Like().hateContent).empty());
    EXPECT_EQ(State()["like"]["love"], nlohmann::json::array({"MILK"}));
}

TEST_F(NpcDirectoryTest, TheLogShowsTheLinesLevelByLevelInTheOrderShown) {
    // Recorded out of order on purpose: level 2 comes first, and MINA_1_B is shown twice.
    Get("MINA").RecordDialogue(2, {"MINA_2_B"});
    Get("MINA").RecordDialogue(1, {"MINA_1_B", "MINA_1_A"});
    Get("MINA").RecordDialogue(1, {"MINA_1_B"});
    Open();
    directory->DialogueButtonEvent();
    Button("MINA").NpcButtonEvent();
    // Level 1 comes before level 2 whatever the recording order. Within a level the order of
    // showing holds, B before A, and the repeated MINA_1_B adds no second line.
    EXPECT_EQ(directory->npcDialogueLogUI->dialogueLogText->text(),
              "MINA : MINA_1_B_TEXT\nMINA : MINA_1_A_TEXT\nMINA : MINA_2_B_TEXT\n");
    EXPECT_TRUE(directory->npcDialogueLogUI->IsShown());
    EXPECT_FALSE(Like().IsShown());
    Button("GIL").NpcButtonEvent();
    // GIL has no recorded lines, so the log shows its placeholder and keeps nothing of MINA's.
    EXPECT_EQ(directory->npcDialogueLogUI->dialogueLogText->text(), NpcDialogueLogUI::NON_DIALOGUE_CONTENT);
}

TEST_F(NpcDirectoryTest, EveryOpeningStartsOnTheFirstCharacterAtTheLikeTabAndReportsTheStep) {
    Open();
    EXPECT_EQ(directory->NpcId(), "NPC_7");
    EXPECT_TRUE(directory->IsLikeInfo());
    // Moves away from both defaults, the tab and the character, so that the reopening below has
    // something to reset.
    directory->DialogueButtonEvent();
    Button("GIL").NpcButtonEvent();
    EXPECT_EQ(State()["npcId"], "GIL");
    EXPECT_EQ(State()["tab"], "log");
    EXPECT_FALSE(directory->likeInfoButtonHighlight->gameObject()->activeSelf());
    EXPECT_TRUE(directory->dialogueLogButtonHighlight->gameObject()->activeSelf());

    Reopen();
    EXPECT_EQ(State()["npcId"], "NPC_7");
    EXPECT_EQ(State()["tab"], "like");
    EXPECT_TRUE(State()["like"]["shown"]);
    // The panel is asked as well as the directory, since it could still be showing GIL.
    EXPECT_EQ(State()["like"]["npcId"], "NPC_7");
    EXPECT_FALSE(State()["log"]["shown"]);
    EXPECT_TRUE(directory->likeInfoButtonHighlight->gameObject()->activeSelf());
    EXPECT_FALSE(directory->dialogueLogButtonHighlight->gameObject()->activeSelf());
    // Two copies of the same step, one for each opening; changing the tab or the character reports
    // nothing.
    EXPECT_EQ(tutorial.steps, (Ids(2, NpcLikeListUI::TUTORIAL_ACTIVE_GUIDE_6)));
}

TEST_F(NpcDirectoryTest, ExitAndTheBackKeyCloseTheDirectoryAndRunTheOpenersCallbackOnce) {
    int display = 0;
    // With an argument the call sets what the key does; without one it returns the present action.
    // This one stands for the screen beneath the directory.
    BackButtonManager::instance->BackButtonAction([&display] { ++display; });
    Open();
    RunCallback(BackButtonManager::instance->BackButtonAction());  // the key, as its manager runs it
    EXPECT_FALSE(directory->IsShown());
    EXPECT_EQ(exits, 1);
    RunCallback(BackButtonManager::instance->BackButtonAction());
    EXPECT_EQ(display, 1) << "hidden, the key does what it did before the directory";
    // The second round leaves by the button: the callback runs once more, while the action beneath
    // is not touched.
    Open();
    directory->ExitButtonEvent();
    EXPECT_FALSE(directory->IsShown());
    EXPECT_FALSE(Like().IsShown());
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(display, 1);
}

TEST_F(NpcDirectoryTest, WithoutTheFirstCharacterTheDirectoryStartsOnThePoolsFirst) {
    // Everything SetUp built goes with the runtime, and automation still points into it, so
    // State() must not be called in this test. The shell and directory pointers are set again
    // below before their next use.
    runtime.reset();  // a table without NPC_7
    SecureStore::Reset();
    ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
    // Configure comes before Open, and the new store lives in memory, so nothing from the first
    // setup carries over.
    ASSERT_EQ(SecureStore::Open(":memory:"), "");
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeDef{7});
    tables.npcs.erase(tables.npcs.begin() + 1);
    // Clears the tables written for the first manager, so that the next one is made from the
    // shortened list.
    std::filesystem::remove_all(folder);
    ASSERT_NE(MakeManager(), nullptr);
    std::string error;
    shell = CanvasManager::Create(*runtime, CanvasManagerDef{}, &error);
    ASSERT_NE(shell, nullptr) << error;
    directory = shell->npcLikeListUI;
    // Opening must also work with no tutorial linked.
    directory->links.tutorial = nullptr;
    Open();
    EXPECT_EQ(directory->NpcId(), "MINA");
    EXPECT_EQ(Like().NpcId(), "MINA");
}

// --- liked-item flags -------------------------------------------------------------------------------

class NpcLikeItemADTest : public npctest::NpcTest {
  protected:
    // The manager is made on the first call only; later calls load again into the same one, so a
    // test can store a record and see it replace the earlier state.
    const NpcLikeItemADManager::AdMap& Load() {
        if (!NpcLikeItemADManager::instance) runtime->Instantiate(NpcLikeItemADManager::Template());
        NpcLikeItemADManager::instance->LoadSaveData();
        return NpcLikeItemADManager::instance->NpcItemAdDictionary();
    }
    // Takes raw JSON rather than SaveData, so that records of the wrong shape can be stored too.
    static void Store(const nlohmann::json& record) {
        ASSERT_TRUE(
            SecureStore::SetObject(SecureStore::Keys::OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA, record).ok());
    }
    // The default flags of one character. Tests compare whole maps, so a lacking or surplus item
    // fails as well as a wrong flag.
    static std::map<std::string, bool> AllFalse() {
        std::map<std::string, bool> flags;
        for (const char* id : {"FISH", "MILK", "BREAD", "SPOILED", "ROCK", "SAUSAGE", "PEBBLE"})
            flags[id] = false;
        return flags;
    }
};

TEST_F(NpcLikeItemADTest, ARecordLackingCharactersOrItemsIsMergedWithTheDefaults) {
    ASSERT_NE(MakeManager(), nullptr);
    // An older record: GIL is missing, MINA lists one item, OLD_NPC is gone from the tables.
    Store({{"npcItemAdDictionary", {{"MINA", {{"FISH", true}}}, {"OLD_NPC", {{"FISH", true}}}}}});
    const NpcLikeItemADManager::AdMap& map = Load();
    // Expected for MINA: FISH stays true from the record and the other six items come in as false.
    std::map<std::string, bool> mina = AllFalse();
    mina["FISH"] = true;
    EXPECT_EQ(map.at("MINA"), mina) << "stored flags kept, missing items added";
    EXPECT_EQ(map.at("GIL"), AllFalse()) << "a missing character gets every item";
    EXPECT_EQ(map.count("OLD_NPC"), 1u) << "flags of content no longer there travel on";
}

TEST_F(NpcLikeItemADTest, NoRecordOrADamagedOneGivesTheDefaultsAndWritesNothing) {
    ASSERT_NE(MakeManager(), nullptr);
    const NpcLikeItemADManager::AdMap expected = {{"MINA", AllFalse()}, {"GIL", AllFalse()}};
    EXPECT_EQ(Load(), expected);
    // Loading fills the defaults in memory only; the store stays empty until Save is called.
    EXPECT_FALSE(SecureStore::GetObject(SecureStore::Keys::OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA));
    // The first record lacks the dictionary altogether; the second has it, but with a number where
    // MINA's item flags belong. Both must be dropped whole, with no error reaching the caller.
    for (const nlohmann::json& damaged :
         {nlohmann::json{{"seen", 3}}, nlohmann::json{{"npcItemAdDictionary", {{"MINA", 4}}}}}) {
        Store(damaged);
        EXPECT_EQ(Load(), expected) << damaged.dump();
    }
    // The store still holds the last damaged record, so reading the defaults back shows that an
    // explicit Save replaces it.
    ASSERT_TRUE(NpcLikeItemADManager::instance->Save().ok());
    auto stored = SecureStore::GetObject<NpcLikeItemADManager::SaveData>(
        SecureStore::Keys::OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->npcItemAdDictionary, expected);
}

}  // namespace
}  // namespace game
