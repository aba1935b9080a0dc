// The shipped characters' endings fit in one run: a cat that meets a character on its first day and
// spends every conversation on it can climb from the starting like level to the ending level before the
// last day is over. A change of days, experience or quests that breaks this shows up here, with the
// figures, instead of in a player's tenth night.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ContentFixture.h"

namespace content_test {
namespace {

using nlohmann::json;

const json& Only(const json& table, const char* member) {
    return table.at(member).at(0);
}

// Days the character stands in town when the cat speaks to it on its first listed day: its listed days,
// and every day after the last of them (it stays once it knows the cat).
int DaysInTown(const json& npc, int totalDay) {
    std::set<int> days;
    for (const json& d : npc.at("activeDay")) days.insert(d.get<int>());
    if (days.empty()) return 0;
    for (int d = *days.rbegin() + 1; d <= totalDay; ++d) days.insert(d);
    return int(std::count_if(days.begin(), days.end(), [&](int d) { return d >= 1 && d <= totalDay; }));
}

// The most experience one conversation can bring: a present it loves or likes, or a favour when the
// character grants favours (one that refuses them hits the cat instead).
int BestGainPerConversation(const json& npc, const json& system) {
    int best = npc.value("isLikeDialogue", false) ? system.at("npcIncLikeExp").get<int>() : 0;
    for (const json& like : npc.at("likeItemArrays")) {
        const std::string type = like.at("presentLikeType");
        if (type == "GOOD") best = std::max(best, system.at("goodPresentLikeExp").get<int>());
        if (type == "NORMAL") best = std::max(best, system.at("normalPresentLikeExp").get<int>());
    }
    return best;
}

TEST(CharacterEndingReachTest, EveryCharacterEndingFitsInTheRunsConversations) {
    const Tables tables = ReadTables(kShippedTables);
    const json& system = Only(tables.at("system"), "systems");
    const int totalDay = system.at("totalDay");
    const int minLevel = system.at("npcLikeMinLevel");
    const int maxLevel = system.at("npcLikeMaxLevel");
    const int endingLevel = system.at("npcEndingLikeLevel");
    const int levelExp = system.at("npcLikeMaxExp");
    // A first run: the save point is at its first stage, which may add to the daily talks.
    const json& firstStage = Only(tables.at("savepointupgrade"), "savePointUpgrade");
    const int perDay = system.at("npcDialogueMaxCount").get<int>() +
                       firstStage.at("savePointUpgradeAbility").at("dialogueCount").get<int>();

    std::set<std::string> endingCharacters;
    for (const json& ending : tables.at("ending").at("endings")) endingCharacters.insert(ending.at("npcId"));

    int checked = 0;
    for (const json& npc : tables.at("npc").at("npcs")) {
        const std::string id = npc.at("id");
        if (!endingCharacters.count(id)) continue;
        ++checked;
        const int gain = BestGainPerConversation(npc, system);
        ASSERT_GT(gain, 0) << id << " can never be won over";
        const int climb = (maxLevel - minLevel) * levelExp - system.at("npcLikeMinExp").get<int>();
        int needed = (climb + gain - 1) / gain;
        // A quest takes the talk that offers it and the talk that completes it; neither ends in a choice.
        for (const json& quest : npc.at("questArrays")) {
            const int level = quest.at("likeLevel");
            if (level >= minLevel && level <= maxLevel) needed += 2;
        }
        // The ending level is offered at the first talk after the top level is reached.
        if (endingLevel > maxLevel) needed += 1;
        const int available = DaysInTown(npc, totalDay) * perDay;
        EXPECT_LE(needed, available) << id << ": the ending needs " << needed << " conversations at " << gain
                                     << " experience each, but the run gives " << available;
    }
    EXPECT_GE(checked, 4);
}

}  // namespace
}  // namespace content_test
