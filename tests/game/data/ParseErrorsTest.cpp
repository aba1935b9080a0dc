// Members left out, members of the wrong type, repeated keys and broken documents.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "game/data/AchievementData.h"
#include "game/data/CutSceneData.h"
#include "game/data/CutSceneDialogueData.h"
#include "game/data/DialogueData.h"
#include "game/data/EndingData.h"
#include "game/data/HiddenStoryNpcData.h"
#include "game/data/ItemData.h"
#include "game/data/ItemSupplierData.h"
#include "game/data/LocalizationData.h"
#include "game/data/NpcData.h"
#include "game/data/QuestData.h"
#include "game/data/SavePointUpgradeData.h"
#include "game/data/SpecialItemData.h"
#include "game/data/SystemData.h"

using namespace game;

namespace {

// Parse through one table class, reporting only what the tests compare: the record count or the error.
struct Outcome {
    // Tells a failed parse from a table with no records, since count is 0 in both cases.
    bool ok;
    int count;
    // The message from the parser, compared in full by most of the tests below.
    std::string error;
};
using Parser = std::function<Outcome(const std::string&)>;

// Wraps the Parse of one table class in a common function type, so that unrelated table classes
// can sit in one array of cases. The class must offer a Parse that can be called with the text
// alone, and a GetItem whose result has a size. The parsed table is dropped when the call returns;
// only the count and the error text outlive it.
template <class Table>
Parser ParserOf() {
    return [](const std::string& text) {
        auto r = Table::Parse(text);
        // The table is looked into only when the parse succeeded; after a failure the count is
        // given as 0 without touching it. The cast lets the count be compared with plain int
        // literals.
        return Outcome{r.ok(), r.ok() ? static_cast<int>(r.table->GetItem().size()) : 0, r.error};
    };
}

struct TableCase {
    // Name of the top-level member that holds the records. It is spelled out because it does not
    // follow from the class: most are plural, but savePointUpgrade is not, and error messages use
    // yet another name, such as npc for npcs.
    const char* arrayKey;
    Parser parse;
};

// A table class gets the checks that run over this list only once it has a line here.
const std::vector<TableCase>& AllTables() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TableCase> tables = {
        {"items", ParserOf<ItemData>()},
        {"specialItems", ParserOf<SpecialItemData>()},
        {"endings", ParserOf<EndingData>()},
        {"systems", ParserOf<SystemData>()},
        {"dialogues", ParserOf<DialogueData>()},
        {"cutSceneDialogues", ParserOf<CutSceneDialogueData>()},
        {"cutScenes", ParserOf<CutSceneData>()},
        {"npcs", ParserOf<NpcData>()},
        {"quests", ParserOf<QuestData>()},
        {"itemSuppliers", ParserOf<ItemSupplierData>()},
        {"savePointUpgrade", ParserOf<SavePointUpgradeData>()},
        {"achievements", ParserOf<AchievementData>()},
        {"hiddenStoryNpcs", ParserOf<HiddenStoryNpcData>()},
    };
    return tables;
}

}  // namespace

// Pins down how forgiving the reader is: a record may leave out its members, may carry a member
// nobody knows, and the array itself may be absent.
TEST(ParseErrors, EveryTableTakesAnEmptyRecordAndAMissingArray) {
    for (const TableCase& t : AllTables()) {
        SCOPED_TRACE(t.arrayKey);
        // For npcs the pieces join into {"npcs": [{}, {"unknownMember": 1}]}, which must give two
        // records. Neither record has an id, and that does not stop the parse.
        Outcome one = t.parse(std::string(R"({")") + t.arrayKey + R"(": [{}, {"unknownMember": 1}]})");
        EXPECT_TRUE(one.ok) << one.error;
        EXPECT_EQ(one.count, 2);
        // The array key of another table reads as a table with nothing in it.
        Outcome none = t.parse(R"({"somethingElse": [{}]})");
        EXPECT_TRUE(none.ok) << none.error;
        EXPECT_EQ(none.count, 0);
    }
}

TEST(ParseErrors, LeftOutMembersTakeEmptyValues) {
    // Mixes three ways of leaving something out: members that are absent, a nested object with
    // only one of its members, and a list given as null, which reads like an absent list.
    auto npcs = ParseOk<NpcData>(R"({"npcs": [{"id": "NPC_9", "npcLikeGiveItem": {"supplyCount": 3},
                                               "questArrays": null}]})");
    ASSERT_EQ(npcs.npcs.size(), 1u);
    const NpcItem& n = npcs.npcs[0];
    EXPECT_EQ(n.x, 0.0f);
    EXPECT_FALSE(n.isLikeDialogue);
    EXPECT_TRUE(n.activeDay.empty());
    EXPECT_EQ(n.npcHeadPortrait, "");
    EXPECT_EQ(n.npcLikeGiveItem.itemId, "");  // gives nothing, whatever supplyCount says
    EXPECT_EQ(n.npcLikeGiveItem.supplyCount, 3);
    EXPECT_TRUE(n.questArrays.empty());
    // Empty lists still get their (empty) indexes.
    EXPECT_EQ(n.questDictionary.Count(), 0);
    EXPECT_EQ(n.npcPortraitDictionary.Count(), 0);
    EXPECT_EQ(n.likeItemDictionary.Count(), 0);

    // Goes one level deeper: the first entry holds an empty object, and the second entry is itself
    // empty.
    auto npcsNested = ParseOk<NpcData>(
        R"({"npcs": [{"npcPresentDialogueArrays": [{"likeLevel": 2, "npcPresentDialogue": {}}, {}]}]})");
    ASSERT_EQ(npcsNested.npcs.size(), 1u);
    const NpcItem& m = npcsNested.npcs[0];
    EXPECT_EQ(m.id, "");
    EXPECT_TRUE(m.npcPresentDialogueArrays[0].npcPresentDialogue.goodDialogueIds.empty());
    EXPECT_EQ(m.npcPresentDialogueArrays[1].likeLevel, 0);
    // The two entries get different keys, 2 as written and 0 by default, so both are indexed.
    // Without the likeLevel on the first, both would sit at 0 and the parse would fail on a
    // repeated key.
    EXPECT_EQ(m.npcPresentDialogueDictionary.Count(), 2);

    auto systems = ParseOk<SystemData>(R"({"systems": [{"id": "SYSTEM"}]})");
    ASSERT_EQ(systems.systems.size(), 1u);
    EXPECT_EQ(systems.systems[0].totalDay, 0);
    EXPECT_EQ(systems.systems[0].morningOfTimePercent, 0.0f);
    EXPECT_TRUE(systems.systems[0].savePointUpgradeList.empty());

    auto points = ParseOk<SavePointUpgradeData>(R"({"savePointUpgrade": [{"id": "SP_0"}]})");
    ASSERT_EQ(points.savePointUpgrade.size(), 1u);
    // The record has no savePointUpgradeAbility at all, yet its members can be read: a nested
    // object left out is present with zero values.
    EXPECT_EQ(points.savePointUpgrade[0].savePointUpgradeAbility.dialogueCount, 0);
    EXPECT_EQ(points.savePointUpgrade[0].savePointUpgradeAbility.speed, 0.0f);
}

// A message runs from the outside in: table, zero-based record number, the record's id in quotes,
// path to the member, then what was expected and what was found. The second record of items thus
// reads as record 1 "FISH". Paths join members with dots and list positions with brackets, as in
// supplyItemArrays[1].probability. When the id itself is at fault, or the record is not an object,
// there is no id to quote and that part is dropped.
TEST(ParseErrors, AWrongTypeNamesTableRecordAndField) {
    struct Case {
        Parser parse;
        const char* json;
        const char* expected;  // the whole message
    };
    // For a number of the wrong kind the message shows the value instead of its type: 2.5 has a
    // fraction, and 3000000000 is above 2147483647, the largest 32-bit integer. Numbers are not
    // taken for booleans, nor numeric strings for numbers. The presentLikeType member is an
    // exception to the rule that members may be left out: an entry without it is refused.
    // Localization records are quoted by their key, since that is what identifies them.
    const Case cases[] = {
        {ParserOf<ItemData>(), R"({"items": [{"id": "A"}, {"id": "FISH", "hungry": "lots"}]})",
         R"(item: record 1 "FISH": hungry: expected an integer, found string)"},
        {ParserOf<ItemData>(), R"({"items": [{"id": 7}]})",
         "item: record 0: id: expected a string, found number"},
        {ParserOf<ItemData>(), R"({"items": [{"id": "A", "life": 2.5}]})",
         R"(item: record 0 "A": life: expected an integer, found 2.5)"},
        {ParserOf<ItemData>(), R"({"items": [{"id": "A", "life": 3000000000}]})",
         R"(item: record 0 "A": life: 3000000000 does not fit a 32-bit integer)"},
        {ParserOf<SpecialItemData>(), R"({"specialItems": [{"id": "K", "x": "1.5"}]})",
         R"(specialitem: record 0 "K": x: expected a number, found string)"},
        {ParserOf<ItemSupplierData>(), R"({"itemSuppliers": [{"id": "S", "isSteal": 1}]})",
         R"(itemsupplier: record 0 "S": isSteal: expected true or false, found number)"},
        {ParserOf<ItemSupplierData>(),
         R"({"itemSuppliers": [{"id": "S", "supplyItemArrays": [{"itemId": "A"}, {"probability": "9"}]}]})",
         R"(itemsupplier: record 0 "S": supplyItemArrays[1].probability: expected an integer, found string)"},
        {ParserOf<NpcData>(), R"({"npcs": [{"id": "N", "activeDay": 3}]})",
         R"(npc: record 0 "N": activeDay: expected an array, found number)"},
        {ParserOf<NpcData>(), R"({"npcs": [{"id": "N", "activeDay": [1, "2"]}]})",
         R"(npc: record 0 "N": activeDay[1]: expected an integer, found string)"},
        {ParserOf<NpcData>(),
         R"({"npcs": [{"id": "N", "npcDialogueArrays": [{"likeLevel": 1,
             "npcDialogueList": [{"dialogueIdList": ["D1", 2]}]}]}]})",
         R"(npc: record 0 "N": npcDialogueArrays[0].npcDialogueList[0].dialogueIdList[1]: expected a string, found number)"},
        {ParserOf<NpcData>(), R"({"npcs": [{"id": "N", "npcLikeGiveItem": ["FISH"]}]})",
         R"(npc: record 0 "N": npcLikeGiveItem: expected an object, found array)"},
        {ParserOf<NpcData>(),
         R"({"npcs": [{"id": "N", "likeItemArrays": [{"likeItem": "FISH", "presentLikeType": "GREAT"}]}]})",
         R"(npc: record 0 "N": likeItemArrays[0].presentLikeType: expected "GOOD", "NORMAL", "BAD", "FIST" or "NONE", found "GREAT")"},
        {ParserOf<NpcData>(), R"({"npcs": [{"id": "N", "likeItemArrays": [{"likeItem": "FISH"}]}]})",
         R"(npc: record 0 "N": likeItemArrays[0].presentLikeType: expected "GOOD", "NORMAL", "BAD", "FIST" or "NONE", found "")"},
        {ParserOf<QuestData>(),
         R"({"quests": [{"id": "Q", "likeNpcArrays": [{"npcId": "N", "likeLevel": true}]}]})",
         R"(quest: record 0 "Q": likeNpcArrays[0].likeLevel: expected an integer, found boolean)"},
        {ParserOf<SavePointUpgradeData>(),
         R"({"savePointUpgrade": [{"id": "SP", "savePointUpgradeAbility": {"speed": [1]}}]})",
         R"(savepointupgrade: record 0 "SP": savePointUpgradeAbility.speed: expected a number, found array)"},
        {ParserOf<SystemData>(), R"({"systems": [{"id": "SYSTEM", "rainyDayList": [2, 3.5]}]})",
         R"(system: record 0 "SYSTEM": rainyDayList[1]: expected an integer, found 3.5)"},
        {ParserOf<LocalizationData>(), R"({"items": [{"key": "K", "value": 5}]})",
         R"(localization: record 0 "K": value: expected a string, found number)"},
        {ParserOf<DialogueData>(), R"({"dialogues": [{"id": "D"}, "D2"]})",
         "dialogue: record 1: expected an object, found string"},
    };
    for (const Case& c : cases) {
        // The cases share the same assertions, so the JSON text is what identifies the one that
        // failed.
        SCOPED_TRACE(c.json);
        Outcome o = c.parse(c.json);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.error, c.expected);
    }
}

// What counts is the value, not the spelling: 4.0 has no fraction and reads as 4, while 2.5 is
// refused above. The life value is the lowest 32-bit integer, so the range check must let its end
// point through.
TEST(ParseErrors, IntegralNumbersReadWhereverTheyFit) {
    auto t = ParseOk<ItemData>(R"({"items": [{"id": "A", "hungry": 4.0, "life": -2147483648}]})");
    ASSERT_EQ(t.items.size(), 1u);
    EXPECT_EQ(t.items[0].hungry, 4);
    // The literal is a minus applied to 2147483648, which is too large for a 32-bit int and so has
    // a wider type; the comparison is made in that type.
    EXPECT_EQ(t.items[0].life, -2147483648);
}

// Parsing also builds the keyed indexes, and a key met twice in one list fails the whole table,
// even when the two entries differ otherwise, as the FISH entries do with probabilities 1 and 2.
// Neither entry wins silently. The message names the list, the key member and the repeated value,
// with text keys in quotes and levels bare.
TEST(ParseErrors, ARepeatedKeyInOneListStopsTheTable) {
    struct Case {
        Parser parse;
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {ParserOf<ItemSupplierData>(),
         R"({"itemSuppliers": [{"id": "BIN"}, {"id": "STALL", "supplyItemArrays": [
             {"itemId": "FISH", "probability": 1}, {"itemId": "BONE"}, {"itemId": "FISH", "probability": 2}]}]})",
         R"(itemsupplier: record 1 "STALL": supplyItemArrays: itemId "FISH" appears twice)"},
        {ParserOf<QuestData>(),
         R"({"quests": [{"id": "Q", "questDialogueArrays": [{"npcId": "N1"}, {"npcId": "N1"}]}]})",
         R"(quest: record 0 "Q": questDialogueArrays: npcId "N1" appears twice)"},
        {ParserOf<SavePointUpgradeData>(),
         R"({"savePointUpgrade": [{"id": "SP", "savePointUpgradeItemArrays": [{"itemId": "S"}, {"itemId": "S"}]}]})",
         R"(savepointupgrade: record 0 "SP": savePointUpgradeItemArrays: itemId "S" appears twice)"},
        {ParserOf<NpcData>(),
         R"({"npcs": [{"id": "N", "npcPortraitArrays": [{"likeLevel": 2}, {"likeLevel": 2}]}]})",
         R"(npc: record 0 "N": npcPortraitArrays: likeLevel 2 appears twice)"},
        {ParserOf<NpcData>(),
         R"({"npcs": [{"id": "N", "likeItemArrays": [{"likeItem": "F", "presentLikeType": "GOOD"},
                                                     {"likeItem": "F", "presentLikeType": "BAD"}]}]})",
         R"(npc: record 0 "N": likeItemArrays: likeItem "F" appears twice)"},
        // Two entries left without a level both sit at level 0.
        {ParserOf<NpcData>(), R"({"npcs": [{"id": "N", "npcHeadPortraitDictionaryArrays": [{}, {}]}]})",
         R"(npc: record 0 "N": npcHeadPortraitDictionaryArrays: likeLevel 0 appears twice)"},
        // The first faulty list in build order is the one reported.
        {ParserOf<NpcData>(),
         R"({"npcs": [{"id": "N", "npcHeadPortraitDictionaryArrays": [{}, {}],
                       "questArrays": [{"likeLevel": 1}, {"likeLevel": 1}]}]})",
         R"(npc: record 0 "N": questArrays: likeLevel 1 appears twice)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Outcome o = c.parse(c.json);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.error, c.expected);
    }
    // The same level in different lists of one character is fine.
    auto ok = ParseOk<NpcData>(R"({"npcs": [{"id": "N", "questArrays": [{"likeLevel": 1}],
        "npcPortraitArrays": [{"likeLevel": 1}], "npcDialogueArrays": [{"likeLevel": 1}]}]})");
    // Keys need to be unique only within one list, because each list has an index of its own.
    EXPECT_EQ(ok.npcs.size(), 1u);
}

TEST(ParseErrors, ABrokenDocumentNamesTheTable) {
    const Parser npc = ParserOf<NpcData>();
    // The comma after "N" is not allowed in JSON.
    Outcome syntax = npc(R"({"npcs": [{"id": "N",}]})");
    EXPECT_FALSE(syntax.ok);
    // With a start position of 0, rfind can match only at the beginning, so this asks whether the
    // message starts with the prefix. The detail after it is left open, apart from the line number
    // checked next.
    EXPECT_EQ(syntax.error.rfind("npc: not valid JSON: ", 0), 0u) << syntax.error;
    EXPECT_NE(syntax.error.find("line 1"), std::string::npos) << syntax.error;

    // Empty text is a broken document, not an empty table; a table with no records still needs an
    // object around it.
    Outcome empty = npc("");
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.error.rfind("npc: not valid JSON: ", 0), 0u) << empty.error;

    // The byte 0xff never occurs in valid UTF-8. This is an ordinary literal because a raw string
    // would keep the backslash and the letters instead of producing that byte.
    Outcome badUtf8 = npc("{\"npcs\": [{\"id\": \"\xff\"}]}");
    EXPECT_FALSE(badUtf8.ok);
    EXPECT_EQ(badUtf8.error.rfind("npc: not valid JSON: ", 0), 0u) << badUtf8.error;

    // The records must sit inside an object under their array key; a bare list of them is refused.
    Outcome topArray = npc(R"([{"id": "N"}])");
    EXPECT_EQ(topArray.error, R"(npc: expected an object holding the array "npcs", found array)");

    // An absent array reads as no records, but an array key that is there and holds something else
    // is an error. No record number appears, since no record was reached.
    Outcome notArray = npc(R"({"npcs": {"id": "N"}})");
    EXPECT_EQ(notArray.error, "npc: npcs: expected an array, found object");

    // A language file is named by the caller.
    auto ko = LocalizationData::Parse(R"({"items": [{"key": 1}]})", "ko.json");
    // The second argument takes the place of the default table name, localization, at the front of
    // the message. The record is not quoted by its key, because the key is the member that failed.
    EXPECT_EQ(ko.error, "ko.json: record 0: key: expected a string, found number");
}
