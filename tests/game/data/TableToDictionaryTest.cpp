/*
 * Parses small JSON tables and files their records into a Dictionary under their identifiers:
 * success returns empty text, a repeated identifier a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "game/data/LocalizationData.h"
#include "game/data/QuestData.h"
#include "game/data/TableToDictionary.h"

using namespace game;

TEST(TableToDictionary, FilesRecordsWithTheirBuiltIndexes) {
    auto quests = ParseOk<QuestData>(R"({"quests": [{"id": "Q1"},
        {"id": "Q2", "questDialogueArrays": [{"npcId": "NPC_4", "dialogueList": ["D"]}]}]})");
    Dictionary<std::string, QuestItem> dic;
    EXPECT_EQ(TableToDictionary(quests, dic), "");
    ASSERT_EQ(dic.Count(), 2);
    ASSERT_NE(dic.Find("Q2"), nullptr);
    EXPECT_NE(dic.Find("Q2")->questDialogueDictionary.Find("NPC_4"), nullptr);
}

// Records are counted from zero, so in A, B, A the clash is record 2. The value filed first stays,
// because the later record is not written over it.
TEST(TableToDictionary, ARepeatedIdentifierStopsAtTheSecondRecord) {
    auto texts = ParseOk<LocalizationData>(R"({"items": [{"key": "A", "value": "first"}, {"key": "B"},
        {"key": "A", "value": "second"}]})");
    Dictionary<std::string, LocalizationItem> dic;
    EXPECT_EQ(TableToDictionary(texts, dic), R"(record 2 "A": the identifier is already taken)");
    EXPECT_EQ(dic.Find("A")->value, "first");
}
