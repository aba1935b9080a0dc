#include <set>

#include "tools/content/ContentRules.h"

namespace content {

namespace {

bool OfferedBy(const game::NpcItem& npc, const std::string& questId) {
    for (const auto& entry : npc.questArrays) {
        if (entry.questId == questId) return true;
    }
    return false;
}

}  // namespace

void CheckQuestRules(CheckContext& ctx) {
    const auto& table = ctx.tables.quest;
    const auto& npcs = ctx.tables.npc;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const game::QuestItem& quest = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.DialogueList(at, "acceptDialogueList", quest.acceptDialogueList, true);
        ctx.DialogueList(at, "incompleteDialogueList", quest.incompleteDialogueList, true);
        ctx.DialogueList(at, "completeDialogueList", quest.completeDialogueList, true);

        ctx.Ref(npcs, "npc", at, "npcId", quest.npcId, true);
        const game::NpcItem* giver = npcs.Find(quest.npcId);
        if (giver && !OfferedBy(*giver, quest.id)) {
            ctx.Report(at, "npcId", "\"" + quest.npcId + "\" does not offer this quest in its questArrays");
        }
        ctx.Ref(ctx.tables.specialItem, "special item", at, "specialItemId", quest.specialItemId, false);
        ctx.Ref(ctx.tables.item, "item", at, "recivedItemId", quest.recivedItemId, false);
        ctx.Ref(ctx.tables.item, "item", at, "rewordItemId", quest.rewordItemId, false);
        // The game skips an achievement it does not know; in the data that is a slip, not a choice. Every
        // quest clears one, so the list can be completed and a reached ending catches its quests up.
        ctx.Ref(ctx.tables.achievement, "achievement", at, "achievementId", quest.achievementId, true);

        for (size_t k = 0; k < quest.likeNpcArrays.size(); ++k) {
            const auto& condition = quest.likeNpcArrays[k];
            const std::string field = Indexed("likeNpcArrays", k);
            ctx.Ref(npcs, "npc", at, field + ".npcId", condition.npcId, true);
            if (ctx.levelsKnown && !ctx.CanHaveLevel(condition.likeLevel)) {
                ctx.Report(at, field + ".likeLevel",
                           "like level " + std::to_string(condition.likeLevel) +
                               " cannot be reached (levels " + ctx.LevelRange() + ")");
            }
        }
        // Every character the quest sends the cat to has its entry by construction of the index; what
        // must hold is that the character exists and has something to say.
        for (size_t k = 0; k < quest.questDialogueArrays.size(); ++k) {
            const auto& talk = quest.questDialogueArrays[k];
            const std::string field = Indexed("questDialogueArrays", k);
            ctx.Ref(npcs, "npc", at, field + ".npcId", talk.npcId, true);
            ctx.DialogueList(at, field + ".dialogueList", talk.dialogueList, true);
        }
        const bool completable = !quest.specialItemId.empty() || !quest.recivedItemId.empty() ||
                                 !quest.likeNpcArrays.empty() || !quest.questDialogueArrays.empty();
        if (!completable && !quest.isLikeLevelAll) {
            ctx.Report(at, {},
                       "nothing completes this quest: no specialItemId, recivedItemId, likeNpcArrays or "
                       "questDialogueArrays");
        }
    }
}

}  // namespace content
