// The check on the shipped content, and one broken copy of the fixture per kind of fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "ContentFixture.h"
#include "tools/content/ContentCheck.h"

namespace {

using namespace content_test;
namespace fs = std::filesystem;
using nlohmann::json;

// Joins the problems into one string, one to a line, so that a failed expectation can print what
// the check did report. An empty list gives an empty string.
std::string AllText(const content::ProblemList& problems) {
    std::string text;
    for (const auto& p : problems.all()) text += p.Text() + "\n";
    return text;
}

TEST(ContentCheckTest, ShippedContentAndFixturePassWithTheirAssetsAndTexts) {
    // Both sets go through the same check with the real data folder and the real texts. The
    // fixture has to pass here too: the broken cases below change one thing in it, and a fault
    // already present could be mistaken for the one a case introduces.
    for (const std::string& tables : {kShippedTables, kFixtureTables}) {
        content::ProblemList problems = content::CheckContent(
            tables, {ALLEYPAW_DATA_DIR, std::string(ALLEYPAW_SOURCE_DIR) + "/content/text"});
        EXPECT_TRUE(problems.empty()) << tables << ":\n" << AllText(problems);
    }
}

// Returns a reference into the table set, so an assignment through it edits the copy that is later
// written out. The non-const operator[] adds what it does not find: a misspelt table or array
// name, or an index past the end, yields a null value instead of an exception, and that null is
// then written with the rest.
json& Record(Tables& t, const char* table, const char* array, size_t i) {
    return t[table][array][i];
}
json& Npc(Tables& t, size_t i) {
    return Record(t, "npc", "npcs", i);
}
// The settings are the single record that these tests edit in the system table, at index 0. A case
// can therefore rename its id and still reach it by position.
json& System(Tables& t) {
    return Record(t, "system", "systems", 0);
}
json& Quest(Tables& t) {
    return Record(t, "quest", "quests", 0);
}

// Finds a record by id where its position should not matter. The result points into the list, so
// adding to or erasing from that list can invalidate it. It is null when no record has the id, and
// the cases below dereference it directly, so the id they ask for must exist in the fixture.
json* FindId(json& list, const std::string& id) {
    for (json& r : list) {
        if (r["id"] == id) return &r;
    }
    return nullptr;
}
// Erases the first record with this id and returns at once, because erasing shifts the later
// records down and the index would no longer match. An id that is not there leaves the list as it
// was; a broken case built on it would then fail, since its message would not come out.
void RemoveId(json& list, const std::string& id) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]["id"] == id) {
            list.erase(i);
            return;
        }
    }
}

// One row of the table-driven test: an edit and the message it must cause. The edit works on
// tables read anew for its own test, so cases cannot affect one another and their order does not
// matter.
struct BrokenCase {
    const char* what;
    std::function<void(Tables&)> breakIt;
    const char* expected;  // a part of one problem's text
};
// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, so it must
// stay in the namespace of BrokenCase. Without it a failure would print the raw bytes of the
// struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.what;
}

// Each case breaks one thing in a copy of the fixture and names the message that must come out. In the
// fixture NPC_1 is record 0 and NPC_7 record 1; like levels run from 1 to 3; the run has 3 days.
const BrokenCase kCases[] = {
    {"wrong field type", [](Tables& t) { Npc(t, 0)["x"] = "left"; },
     "npc.json: record 0 \"NPC_1\": x: expected"},
    {"misspelt member", [](Tables& t) { Record(t, "item", "items", 0)["spriteFilename"] = "item_fish"; },
     "item.json: record 0 \"FISH\": spriteFilename: unknown member"},
    {"misspelt nested member",
     [](Tables& t) {
         // operator[] creates the member under the wrong name and leaves the existing ones alone.
         // The case is thus about an extra, unknown name two levels down, and the expected text
         // checks that the whole path is given.
         Npc(t, 0)["npcPresentDialogueArrays"][0]["npcPresentDialogue"]["goodDialogueId"] = json::array();
     },
     "npcPresentDialogueArrays[0].npcPresentDialogue.goodDialogueId: unknown member"},
    {"repeated identifier", [](Tables& t) { Record(t, "item", "items", 1)["id"] = "FISH"; },
     "item.json: record 1 \"FISH\": id: identifier already used by record 0"},
    {"repeated key in a nested list",
     [](Tables& t) { Npc(t, 0)["npcPortraitArrays"].push_back(Npc(t, 0)["npcPortraitArrays"][0]); },
     "npc.json: record 0 \"NPC_1\": npcPortraitArrays: likeLevel 3 appears twice"},
    {"present type outside the five",
     [](Tables& t) { Npc(t, 0)["likeItemArrays"][0]["presentLikeType"] = "LOVE"; },
     "likeItemArrays[0].presentLikeType: expected \"GOOD\""},
    {"no SYSTEM row", [](Tables& t) { System(t)["id"] = "SYSTEMS"; },
     "system.json: id: no record \"SYSTEM\""},
    {"code's dialogue id missing", [](Tables& t) { RemoveId(t["dialogue"]["dialogues"], "PLAYER_NON_ITEM"); },
     "dialogue.json: no record \"PLAYER_NON_ITEM\""},
    {"code's ending id missing", [](Tables& t) { RemoveId(t["ending"]["endings"], "ENDING_5"); },
     "ending.json: no record \"ENDING_5\""},
    {"code's cut-scene id missing",
     [](Tables& t) { FindId(t["cutscene"]["cutScenes"], "CUT_SCENE_1")->at("id") = "INTRO"; },
     "cutscene.json: no record \"CUT_SCENE_1\""},
    {"code's character id missing", [](Tables& t) { Npc(t, 1)["id"] = "NPC_8"; },
     "npc.json: no record \"NPC_7\""},
    {"code's achievement id missing",
     [](Tables& t) { RemoveId(t["achievement"]["achievements"], "ACHIEVEMENT_2"); },
     "achievement.json: no record \"ACHIEVEMENT_2\""},
    {"quest that clears no achievement", [](Tables& t) { Quest(t)["achievementId"] = ""; },
     "quest.json: record 0 \"QUEST_1\": achievementId: empty: must name a record of the achievement table"},
    {"quest that clears a stage's achievement",
     [](Tables& t) { Quest(t)["achievementId"] = "ACHIEVEMENT_2"; },
     "achievementId: \"ACHIEVEMENT_2\" is cleared by save point level 2"},
    {"achievement nothing clears",
     [](Tables& t) {
         // This is a copy, not a reference, so the new id does not rename record 3. The copy lands
         // behind records 0 to 3, which is why the message names record 4.
         json extra = t["achievement"]["achievements"][3];
         extra["id"] = "ACHIEVEMENT_9";
         t["achievement"]["achievements"].push_back(extra);
     },
     "record 4 \"ACHIEVEMENT_9\": id: no quest names this achievement"},
    {"stage achievement past the stage list", [](Tables& t) { System(t)["savePointUpgradeList"].erase(3); },
     "\"ACHIEVEMENT_3\": id: cleared at save point level 3, but savePointUpgradeList reaches only level 2"},
    {"levels out of order", [](Tables& t) { System(t)["npcLikeMaxLevel"] = 4; },
     "system.json: record 0 \"SYSTEM\": npcEndingLikeLevel: is below npcLikeMaxLevel"},
    {"rainy days the candidates cannot satisfy", [](Tables& t) { System(t)["rainyDayCount"] = 3; },
     "rainyDayCount: 3 rainy days need 2 drawn beside rainyDayList, but only 1 days"},
    {"a day both always and never rainy",
     [](Tables& t) {
         // Day 1 and day 2 are both days of the run, and the message names day 2, the one that
         // rainyDayList also holds. A fixture with another fixed rainy day would need other
         // numbers here.
         System(t)["noRainyDayList"] = {1, 2};
     },
     "noRainyDayList: day 2 is also in rainyDayList"},
    {"stage list names no stage", [](Tables& t) { System(t)["savePointUpgradeList"][1] = "SAVE_POINT_9"; },
     "savePointUpgradeList[1]: \"SAVE_POINT_9\" is not in the save point upgrade table"},
    {"conversation missing for a level", [](Tables& t) { Npc(t, 0)["npcDialogueArrays"].erase(1); },
     "npc.json: record 0 \"NPC_1\": npcDialogueArrays: no entry for like level 2"},
    {"favour missing for a level", [](Tables& t) { Npc(t, 1)["npcFavorDialogueArrays"].erase(2); },
     "npc.json: record 1 \"NPC_7\": npcFavorDialogueArrays: no entry for like level 3"},
    {"present lines for a level that cannot be reached",
     [](Tables& t) { Npc(t, 0)["npcPresentDialogueArrays"][0]["likeLevel"] = 9; },
     "npcPresentDialogueArrays[0].likeLevel: like level 9 cannot be reached (levels 1 to 3)"},
    {"empty conversation list",
     [](Tables& t) { Npc(t, 0)["npcDialogueArrays"][0]["npcDialogueList"] = json::array(); },
     "npcDialogueArrays[0].npcDialogueList: empty"},
    {"conversation without lines",
     [](Tables& t) {
         // The conversation itself stays in the list but has no lines. The case before it empties
         // the list of conversations instead, so the two expected paths end at different depths.
         Npc(t, 0)["npcDialogueArrays"][0]["npcDialogueList"][0]["dialogueIdList"] = json::array();
     },
     "npcDialogueArrays[0].npcDialogueList[0].dialogueIdList: empty"},
    {"empty present lines",
     [](Tables& t) {
         Npc(t, 1)["npcPresentDialogueArrays"][0]["npcPresentDialogue"]["nonDialogueIds"] = json::array();
     },
     "npcPresentDialogueArrays[0].npcPresentDialogue.nonDialogueIds: empty"},
    {"line id that is no line",
     [](Tables& t) { Npc(t, 0)["npcFavorDialogueArrays"][0]["dialogueIdList"][0] = "NOPE"; },
     "npcFavorDialogueArrays[0].dialogueIdList[0]: \"NOPE\" is not in the dialogue table"},
    {"portrait choice with nothing to choose",
     [](Tables& t) { Npc(t, 0)["npcPortraitArrays"] = json::array(); }, "npcPortraitArrays: empty"},
    {"level-keyed list out of order",
     [](Tables& t) {
         // The outer braces become an array and each inner pair an object with one member. Levels
         // 3 and 1 both lie within 1 to 3, so the fault is their order; it is reported at index 1,
         // where the level falls from 3 to 1.
         Npc(t, 0)["npcHeadPortraitDictionaryArrays"] = {{{"likeLevel", 3}}, {{"likeLevel", 1}}};
     },
     "npcHeadPortraitDictionaryArrays[1].likeLevel: levels must increase"},
    {"character never in town", [](Tables& t) { Npc(t, 1)["activeDay"] = json::array(); },
     "activeDay: empty"},
    {"character on a day after the run",
     [](Tables& t) {
         // Day 1 is valid and day 4 lies past the last day, 3, so the message must point to index
         // 1 and not to the list as a whole.
         Npc(t, 1)["activeDay"] = {1, 4};
     },
     "activeDay[1]: day 4 is not a day of the run (1 to 3)"},
    {"quest talk with an unknown character",
     [](Tables& t) {
         // The extra pair of braces makes an array with one object in it, hence the index 0 in the
         // message. The spoken line is one the fixture has, which leaves the unknown character as
         // the fault.
         Quest(t)["questDialogueArrays"] = {{{"npcId", "NPC_9"}, {"dialogueList", {"PLAYER_NON_ITEM"}}}};
     },
     "quest.json: record 0 \"QUEST_1\": questDialogueArrays[0].npcId: \"NPC_9\" is not in the npc table"},
    {"quest talk with nothing to say",
     [](Tables& t) {
         // The reverse of the case above: the character exists and the list of lines is empty.
         Quest(t)["questDialogueArrays"] = {{{"npcId", "NPC_7"}, {"dialogueList", json::array()}}};
     },
     "questDialogueArrays[0].dialogueList: empty"},
    {"quest given by a character that does not offer it", [](Tables& t) { Quest(t)["npcId"] = "NPC_7"; },
     "npcId: \"NPC_7\" does not offer this quest"},
    {"quest nothing completes", [](Tables& t) { Quest(t)["specialItemId"] = ""; },
     "quest.json: record 0 \"QUEST_1\": nothing completes this quest"},
    {"quest names a missing special item", [](Tables& t) { Quest(t)["specialItemId"] = "SCARF"; },
     "specialItemId: \"SCARF\" is not in the special item table"},
    {"quest without accept lines", [](Tables& t) { Quest(t)["acceptDialogueList"] = json::array(); },
     "acceptDialogueList: empty"},
    {"supplier gives an unknown item",
     [](Tables& t) {
         Record(t, "itemsupplier", "itemSuppliers", 0)["supplyItemArrays"][0]["itemId"] = "TUNA";
     },
     "itemsupplier.json: record 0 \"SUPPLIER_1\": supplyItemArrays[0].itemId: \"TUNA\" is not in the item "
     "table"},
    {"supplier weights add up to nothing",
     [](Tables& t) {
         // All the weights are set to 0 because the rule looks at their sum: a single positive
         // weight left among zeros would still give a total above 0.
         for (json& e : Record(t, "itemsupplier", "itemSuppliers", 0)["supplyItemArrays"])
             e["probability"] = 0;
     },
     "supplyItemArrays: the weights (probability) add up to 0"},
    {"supplier animation without the states the code plays",
     [](Tables& t) { Record(t, "itemsupplier", "itemSuppliers", 0)["runtimeAnimatorFileName"] = "npc_1"; },
     "animation controller \"npc_1\" has no state \"disable\""},
    {"missing animation controller",
     [](Tables& t) { Record(t, "specialitem", "specialItems", 0)["runtimeAnimatorFileName"] = "scarf_anim"; },
     "animation controller \"scarf_anim\" is not in"},
    {"missing picture",
     [](Tables& t) { Record(t, "item", "items", 0)["spriteFileName"] = "no_such_picture"; },
     "item.json: record 0 \"FISH\": spriteFileName: picture \"no_such_picture\" is not in"},
    {"missing sound", [](Tables& t) { Npc(t, 0)["dialogueSoundFileName"] = "meow"; },
     "dialogueSoundFileName: sound \"meow\" is not in"},
    {"item and special item sharing an id",
     [](Tables& t) { Record(t, "specialitem", "specialItems", 0)["id"] = "FISH"; },
     "item.json: record 0 \"FISH\": id: \"FISH\" is also a special item"},
    {"survival ending naming a character",
     [](Tables& t) { FindId(t["ending"]["endings"], "ENDING_5")->at("npcId") = "NPC_1"; },
     "npcId: \"NPC_1\" is a character: this ending must name none"},
    {"ending without npcId", [](Tables& t) { FindId(t["ending"]["endings"], "ENDING_6")->at("npcId") = ""; },
     "ending.json: record 2 \"ENDING_6\": npcId: empty"},
    {"character ending above the ending level",
     [](Tables& t) { FindId(t["ending"]["endings"], "ENDING_1")->at("likeLevel") = 4; },
     "likeLevel: like level 4 must lie above the starting level 1 and at most 3"},
    {"ending plays a missing cut-scene",
     [](Tables& t) { FindId(t["ending"]["endings"], "ENDING_1")->at("cutSceneId") = "CUT_SCENE_99"; },
     "cutSceneId: \"CUT_SCENE_99\" is not in the cut-scene table"},
    {"cut-scene line that is no line",
     [](Tables& t) {
         FindId(t["cutscene"]["cutScenes"], "CUT_SCENE_1")->at("cutSceneDialogueIdList")[0] = "LINE";
     },
     "cutSceneDialogueIdList[0]: \"LINE\" is not in the cut-scene dialogue table"},
    {"stage that is not in the stage list", [](Tables& t) { System(t)["savePointUpgradeList"].erase(3); },
     "savepointupgrade.json: record 3 \"SAVE_POINT_3\": id: not listed in savePointUpgradeList"},
    {"top stage that owes items",
     [](Tables& t) {
         // SAVE_POINT_3 is the last stage of the fixture, with no further stage to pay for. The
         // item added is a real one with a count of 1, so the entry is well formed and the fault
         // is that the top stage has it at all.
         FindId(t["savepointupgrade"]["savePointUpgrade"], "SAVE_POINT_3")
             ->at("savePointUpgradeItemArrays")
             .push_back({{"itemId", "FISH"}, {"count", 1}});
     },
     "record 3 \"SAVE_POINT_3\": savePointUpgradeItemArrays: the top stage can never be paid"},
    {"stage owing items with nothing to say",
     [](Tables& t) {
         // This stage owes items, which is what makes its opening lines necessary. at() replaces a
         // member that must exist and throws if it does not, whereas operator[] would add one.
         FindId(t["savepointupgrade"]["savePointUpgrade"], "SAVE_POINT_0")->at("startLocalizationIds") =
             json::array();
     },
     "record 0 \"SAVE_POINT_0\": startLocalizationIds: empty"},
    {"empty text identifier", [](Tables& t) { Record(t, "item", "items", 0)["nameLocalizationId"] = ""; },
     "nameLocalizationId: empty: must name a text"},
};

// Holds no state of its own; it ties the parameter type to the test below, which GoogleTest runs
// once for every row of kCases.
class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

// Reads the fixture, applies the edit, writes the result and checks it from disk, so the reading
// of the files is tested as well. One matching problem is enough and others may accompany it.
// Erasing entry 3 of savePointUpgradeList, for instance, yields both the ACHIEVEMENT_3 and the
// SAVE_POINT_3 message, and two cases use that same edit to look for one each.
TEST_P(BrokenContentTest, NamesTheFault) {
    Tables tables = ReadTables(kFixtureTables);
    GetParam().breakIt(tables);
    // The folder is named after the running test, parameter name included, so two cases do not
    // write over each other's tables.
    const fs::path folder = FreshFolder();
    WriteTables(tables, folder);
    // The data folder is needed by the cases on pictures, sounds and animation controllers. The
    // text folder is left out, so no language files are looked up here.
    content::ProblemList problems = content::CheckContent(folder.string(), {ALLEYPAW_DATA_DIR, {}});
    EXPECT_TRUE(problems.Mentions(GetParam().expected))
        << GetParam().what << "\nexpected: " << GetParam().expected << "\ngot:\n"
        << AllText(problems);
}

INSTANTIATE_TEST_SUITE_P(EachKind, BrokenContentTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name and wants it unique. "code's ending id missing"
                             // becomes "code_s_ending_id_missing"; two descriptions that differ
                             // only in punctuation or spaces would end up with the same name.
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values other than EOF, which a plain char outside ASCII can
                                 // have.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// A table that cannot be read is reported once; the rules that would look into it stay quiet instead
// of burying the one real fault under every reference to that table.
TEST(ContentCheckTest, AnUnreadableTableIsOneProblem) {
    Tables tables = ReadTables(kFixtureTables);
    const fs::path folder = FreshFolder();
    WriteTables(tables, folder);
    // Written as raw text over the good file, since a parsed document cannot hold a syntax error.
    // The doubled comma is what makes it invalid.
    WriteFile(folder / "npc.json", R"({"npcs": [ {"id": "NPC_1",, } ]})");
    content::ProblemList problems = content::CheckContent(folder.string(), {ALLEYPAW_DATA_DIR, {}});
    // The exact count is the point of the test: quests and endings refer to characters too, and
    // none of those references may add a problem. It also shows that leaving out the text folder
    // adds none.
    ASSERT_EQ(problems.size(), 1u) << AllText(problems);
    EXPECT_TRUE(problems.Mentions("npc.json: not valid JSON")) << AllText(problems);

    // The second way for a table to be unreadable: the file is gone, not malformed. The wording
    // differs but the count must still be one.
    fs::remove(folder / "npc.json");
    problems = content::CheckContent(folder.string(), {ALLEYPAW_DATA_DIR, {}});
    ASSERT_EQ(problems.size(), 1u) << AllText(problems);
    EXPECT_TRUE(problems.Mentions("npc.json: missing or unreadable")) << AllText(problems);
}

TEST(ContentCheckTest, TextIdentifiersMustBeInEveryLanguage) {
    // The tables are the intact fixture and no data folder is given, so the problems looked for
    // here come from the language files written below.
    const fs::path texts = FreshFolder();
    // Every language has the fish; only French lacks the milk; Russian is missing altogether.
    for (const char* language : {"ko.json", "en.json", "jp.json", "es.json", "pt.json"}) {
        WriteFile(texts / language, R"({"items": [{"key": "ITEM_NAME_FISH", "value": "x"},
                                                  {"key": "ITEM_NAME_MILK", "value": "y"}]})");
    }
    // French has the fish but not the milk, which makes it the one readable file that lacks a text
    // the others have.
    WriteFile(texts / "fr.json", R"({"items": [{"key": "ITEM_NAME_FISH", "value": "Poisson"}]})");
    content::ProblemList problems = content::CheckContent(kFixtureTables, {{}, texts.string()});
    const std::string all = AllText(problems);
    EXPECT_TRUE(problems.Mentions("ru.json: missing or unreadable")) << all;
    // Russian has no file and so no fish either, yet the fish must not be reported. An unreadable
    // language is one problem by itself and does not count as lacking each text.
    EXPECT_FALSE(problems.Mentions("\"ITEM_NAME_FISH\"")) << all;
    // The message names fr.json straight after "missing from", so the languages that do have the
    // milk must not be listed before it.
    EXPECT_TRUE(
        problems.Mentions("item.json: record 1 \"MILK\": nameLocalizationId: text \"ITEM_NAME_MILK\" is "
                          "missing from fr.json"))
        << all;
    // A character's id is the text of its name.
    EXPECT_TRUE(problems.Mentions(
        "npc.json: record 1 \"NPC_7\": id: text \"NPC_7\" is missing from ko.json, en.json"))
        << all;
}

// A text that varies by number must give each form its language uses for everyday counts.
TEST(ContentCheckTest, PluralGroupsMustSuitTheirLanguage) {
    const fs::path texts = FreshFolder();
    // Gives just the "other" form. Korean and Japanese do not distinguish number, so this suits
    // them, while the same text is incomplete for the Spanish, Portuguese and French files that
    // also receive it.
    const std::string good =
        R"({"items": [{"key": "SLEEP_UI_DAY", "value": "{%DAY%, plural, other {%DAY%}}"}]})";
    for (const char* language : {"ko.json", "jp.json", "es.json", "pt.json", "fr.json"})
        WriteFile(texts / language, good);
    // English needs "one" for 1 and "other" for the rest, and this text has both.
    WriteFile(texts / "en.json",
              R"({"items": [{"key": "SLEEP_UI_DAY", "value": "{%DAY%, plural, one {day} other {days}}"}]})");
    // Russian has two further forms for whole numbers: 2 takes "few" and 5 takes "many". With just
    // "one" and "other" given, both are missing, and the check must report them separately.
    WriteFile(texts / "ru.json",
              R"({"items": [{"key": "SLEEP_UI_DAY", "value": "{%DAY%, plural, one {день} other {дня}}"}]})");
    content::ProblemList problems = content::CheckContent(kFixtureTables, {{}, texts.string()});
    const std::string all = AllText(problems);
    EXPECT_TRUE(
        problems.Mentions("ru.json: SLEEP_UI_DAY: the plural group of %DAY%: the \"few\" form is missing"))
        << all;
    EXPECT_TRUE(
        problems.Mentions("ru.json: SLEEP_UI_DAY: the plural group of %DAY%: the \"many\" form is missing"))
        << all;
    // Spanish, Portuguese and French count 2 and up as "other", and 1 as "one", which they lack here.
    EXPECT_TRUE(
        problems.Mentions("es.json: SLEEP_UI_DAY: the plural group of %DAY%: the \"one\" form is missing"))
        << all;
    // The test looks for this one text and not for an empty list, because these files hold a
    // single key and the fixture's other texts are reported as missing from them.
    EXPECT_FALSE(problems.Mentions("en.json: SLEEP_UI_DAY")) << all;
    EXPECT_FALSE(problems.Mentions("ko.json: SLEEP_UI_DAY")) << all;
}

// The data folder as the game would file it: a repeated name stops the game, a missing picture the
// code names is reported, and a file the scan cannot open is reported once instead of every name the
// scan never reached.
TEST(ContentCheckTest, AssetsOfTheDataFolder) {
    const fs::path data = FreshFolder();
    // A real picture from the source tree, so that the copies can be read as pictures and their
    // shared name is the fault.
    const std::string fish = ReadFile(std::string(ALLEYPAW_SOURCE_DIR) + "/content/art/item/item_fish.svg");
    fs::create_directories(data / "art" / "item");
    fs::create_directories(data / "art" / "other");
    // The two copies lie in different folders. Assets are known by file name without folder or
    // extension, so both claim the name "item_fish".
    WriteFile(data / "art" / "item" / "item_fish.svg", fish);
    WriteFile(data / "art" / "other" / "item_fish.svg", fish);
    content::ProblemList problems = content::CheckContent(kFixtureTables, {data.string(), {}});
    EXPECT_TRUE(problems.Mentions("asset \"item_fish\" occurs twice")) << AllText(problems);
    // The repeated name does not end the check: pictures missing from the folder are still
    // reported beside it.
    EXPECT_TRUE(problems.Mentions(
        "achievement list: picture of an uncleared achievement: picture \"achivement_incomplete\" is not in"))
        << AllText(problems);

    // The duplicate has to go first, or its problem would be counted along with the broken file's
    // below.
    fs::remove(data / "art" / "other" / "item_fish.svg");
    WriteFile(data / "art" / "other" / "broken.svg", "not a picture");
    problems = content::CheckContent(kFixtureTables, {data.string(), {}});
    // The folder still lacks the achievement picture reported a moment ago, yet the count must be
    // one: after a scan that could not finish, a name that was not found proves nothing.
    ASSERT_EQ(problems.size(), 1u) << AllText(problems);
    EXPECT_TRUE(problems.Mentions("broken.svg")) << AllText(problems);
}

// The build relies on the exit status: 0 passes, anything else stops it.
TEST(ContentCheckTest, ToolExitStatus) {
    // Runs the built program, not the library, so the tool must have been built before this test
    // starts.
    const std::string tool = std::string(ALLEYPAW_BINARY_DIR) + "/src/tools/content/alleypaw-content";
    // Stops here if the program is absent. Otherwise the shell would answer 127 for a command it
    // cannot find, and every status below would fail without showing why.
    ASSERT_TRUE(fs::exists(tool));
    const fs::path broken = FreshFolder();
    Tables tables = ReadTables(kFixtureTables);
    RemoveId(tables["dialogue"]["dialogues"], "PLAYER_NON_ITEM");
    WriteTables(tables, broken);
    // Each run redirects its error output here and overwrites what the previous one left, so the
    // log must be read before the next run.
    const std::string log = (broken / "stderr.txt").string();
    auto run = [&](const std::string& args) {
        int status = std::system((tool + " " + args + " 2>" + log).c_str());
        // std::system returns a wait status, not the exit code, so the code has to be extracted.
        // If the shell did not exit normally the result is -1, which matches none of the statuses
        // expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("check " + kFixtureTables + " --data " + ALLEYPAW_DATA_DIR), 0) << ReadFile(log);
    // A fault in the content gives 1. No data folder is passed, as the missing dialogue record
    // shows from the tables alone.
    EXPECT_EQ(run("check " + broken.string()), 1);
    EXPECT_NE(ReadFile(log).find("dialogue.json: no record \"PLAYER_NON_ITEM\""), std::string::npos)
        << ReadFile(log);
    // A command without its folder is a wrong call and gives 2, which keeps it apart from content
    // that fails the check.
    EXPECT_EQ(run("check"), 2);
    // The input file was never written, so enciphering must fail with 1 and name the file in the
    // log.
    EXPECT_EQ(run("encipher " + broken.string() + "/nothing.json " + broken.string() +
                  "/out --cipher-config " + kCipherConfig),
              1);
    EXPECT_NE(ReadFile(log).find("nothing.json: cannot be read"), std::string::npos) << ReadFile(log);
}

}  // namespace
