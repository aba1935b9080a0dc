/*
 * Walks the dialogue, cut-scene, ending, achievement and hidden-story tables and reports, through
 * ctx, texts, pictures and ids that do not fit together. CheckStoryRules is the entry and runs one
 * helper per group; the helpers share nothing but ctx. Endings also compares with the like levels
 * held in ctx, and Achievements with the quest table and the SYSTEM row; both leave out those
 * comparisons when the data for them is not there.
 */
#include <map>
#include <string>

#include "tools/content/ContentRules.h"

namespace content {

namespace {

void Dialogues(CheckContext& ctx) {
    const auto& table = ctx.tables.dialogue;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const Place at{table.file, table.Describe(i)};
        ctx.Text(at, "speakerLocalizationId", table.records[i].speakerLocalizationId);
        ctx.Text(at, "contentLocalizationId", table.records[i].contentLocalizationId);
    }
}

void CutScenes(CheckContext& ctx) {
    const auto& lines = ctx.tables.cutSceneDialogue;
    // The lines are checked as records of their own, so one that no scene uses is still covered;
    // the scenes below then only have their ids looked up.
    for (size_t i = 0; i < lines.records.size(); ++i) {
        const auto& line = lines.records[i];
        const Place at{lines.file, lines.Describe(i)};
        ctx.Text(at, "contentLocalizationId", line.contentLocalizationId);
        ctx.Text(at, "speakerLocalizationId", line.speakerLocalizationId);
        ctx.Picture(at, "spriteFileName", line.spriteFileName, false);
    }
    const auto& table = ctx.tables.cutScene;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const auto& scene = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.CutSceneObject(at, "objectFileName", scene.objectFileName);
        for (size_t k = 0; k < scene.cutSceneDialogueIdList.size(); ++k) {
            ctx.Ref(lines, "cut-scene dialogue", at, Indexed("cutSceneDialogueIdList", k),
                    scene.cutSceneDialogueIdList[k], true);
        }
    }
}

// The two endings whose npcId must name nobody. Another ending of that kind needs its id here, or
// Endings would look its npcId up as a character.
bool IsRunEnding(const std::string& id) {
    return id == "ENDING_5" || id == "ENDING_6";
}

void Endings(CheckContext& ctx) {
    const auto& table = ctx.tables.ending;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const game::EndingItem& ending = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.Text(at, "endingLocalizationId", ending.endingLocalizationId);
        ctx.Text(at, "titleLocalizationId", ending.titleLocalizationId);
        // Only presence is tested here; unlike a cut-scene's object, the name is not passed to
        // CutSceneObject.
        if (ending.objectFileName.empty())
            ctx.Report(at, "objectFileName", "empty: must name the ending's object");
        ctx.Ref(ctx.tables.cutScene, "cut-scene", at, "cutSceneId", ending.cutSceneId, true);
        if (ending.npcId.empty()) {
            ctx.Report(at, "npcId",
                       "empty: every ending carries an npcId (one that names no character for the "
                       "survival and death endings)");
            continue;
        }
        // Looked up before the split because both kinds of ending need the answer, with opposite
        // meaning: a run ending must find nobody, the others must find someone.
        const bool character = ctx.tables.npc.Find(ending.npcId) != nullptr;
        if (IsRunEnding(ending.id)) {
            // Endings are tried by liking first; a character here would take this ending over.
            if (character) {
                ctx.Report(at, "npcId",
                           "\"" + ending.npcId + "\" is a character: this ending must name none");
            }
            continue;
        }
        ctx.Ref(ctx.tables.npc, "npc", at, "npcId", ending.npcId, true);
        // The starting level itself is refused and the ending level is accepted: with minLevel 1
        // and endingLevel 5, levels 2 to 5 pass while 1 and 6 are reported. An npcId that names no
        // character gets no level check on top.
        if (character && ctx.levelsKnown &&
            (ending.likeLevel <= ctx.minLevel || ending.likeLevel > ctx.endingLevel)) {
            ctx.Report(at, "likeLevel",
                       "like level " + std::to_string(ending.likeLevel) +
                           " must lie above the starting level " + std::to_string(ctx.minLevel) +
                           " and at most " + std::to_string(ctx.endingLevel));
        }
    }
}

// The save point stage whose reaching clears `id` ("ACHIEVEMENT_1" to "ACHIEVEMENT_3"); 0 for others.
int StageOfAchievement(const std::string& id) {
    // "ACHIEVEMENT_2" gives 2, while "ACHIEVEMENT_4" falls through to 0, which the callers' if
    // conditions read as "not a stage's achievement".
    for (int level = 1; level <= 3; ++level)
        if (id == "ACHIEVEMENT_" + std::to_string(level)) return level;
    return 0;
}

void Achievements(CheckContext& ctx) {
    const auto& table = ctx.tables.achievement;
    const auto& quests = ctx.tables.quest;
    // Which quest clears each achievement; a stage's achievement is the stage's alone.
    std::map<std::string, std::string> questOf;
    for (size_t i = 0; i < quests.records.size(); ++i) {
        const game::QuestItem& quest = quests.records[i];
        // CheckQuestRules already passes this id to Ref; without the skip, two quests with an
        // empty id would also be reported as sharing an achievement.
        if (quest.achievementId.empty()) continue;
        const Place at{quests.file, quests.Describe(i)};
        if (const int level = StageOfAchievement(quest.achievementId)) {
            ctx.Report(at, "achievementId",
                       "\"" + quest.achievementId + "\" is cleared by save point level " +
                           std::to_string(level) + ": a quest needs an achievement of its own");
            continue;
        }
        // emplace keeps the first quest and returns its entry when the id is taken. If quests A
        // and B name the same achievement, the problem is placed on B and names A.
        auto [first, added] = questOf.emplace(quest.achievementId, quest.id);
        if (!added) {
            ctx.Report(at, "achievementId",
                       "\"" + quest.achievementId + "\" is already cleared by quest \"" + first->second +
                           "\": each quest clears an achievement of its own");
        }
    }
    // -1 means there is no SYSTEM row and turns the level check below off. Levels are list
    // positions from 0, so three stages reach level 2: "ACHIEVEMENT_2" passes and "ACHIEVEMENT_3"
    // is reported.
    const int stages = ctx.system ? int(ctx.system->savePointUpgradeList.size()) : -1;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const auto& a = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.Text(at, "subjectLocalizationId", a.subjectLocalizationId);
        ctx.Text(at, "detailLocalizationId", a.detailLocalizationId);
        ctx.Picture(at, "spriteFileName", a.spriteFileName, true);
        // The list shows every row: one nothing clears keeps the score from ever being full.
        if (const int level = StageOfAchievement(a.id)) {
            if (stages >= 0 && level >= stages) {
                ctx.Report(at, "id",
                           "cleared at save point level " + std::to_string(level) +
                               ", but savePointUpgradeList reaches only level " + std::to_string(stages - 1));
            }
        } else if (quests.loaded && !questOf.count(a.id)) {
            // Requiring quests.loaded keeps a quest table that failed to load from making every
            // achievement outside the stages look impossible to clear.
            ctx.Report(at, "id",
                       "no quest names this achievement in its achievementId: it can never be cleared");
        }
    }
}

void HiddenStory(CheckContext& ctx) {
    const auto& table = ctx.tables.hiddenStoryNpc;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const auto& npc = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.Controller(at, "runtimeAnimatorFileName", npc.runtimeAnimatorFileName);
        ctx.Ref(ctx.tables.cutScene, "cut-scene", at, "cutSceneId", npc.cutSceneId, true);
        ctx.Text(at, "titleLocalizationId", npc.titleLocalizationId);
    }
}

}  // namespace

void CheckStoryRules(CheckContext& ctx) {
    Dialogues(ctx);
    CutScenes(ctx);
    Endings(ctx);
    Achievements(ctx);
    HiddenStory(ctx);
}

}  // namespace content
