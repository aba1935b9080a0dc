/*
 * Checks character records for lists, numbers and references that the game could not use, and
 * changes none of them. CheckCharacterRules walks the npc table and passes each record, with a
 * Place that says where it is, through the helpers in turn. They share nothing but the
 * CheckContext, which collects the problems and resolves references, so their order only sets the
 * order of the report. A fault does not end the walk: one run shows the rest as well. Rules that
 * depend on the SYSTEM row or on loaded tables are skipped when those are absent.
 */
#include <set>

#include "tools/content/ContentRules.h"

namespace content {

namespace {

// Lists read by exact like level must hold every level a character can have, and nothing outside it.
template <class Entry>
void EveryLevel(CheckContext& ctx, const Place& at, const char* field, const std::vector<Entry>& entries) {
    // With unknown levels both bounds are still 0, and every entry with another level would be
    // reported for no reason.
    if (!ctx.levelsKnown) return;
    // A set, because only presence counts here: the entries may stand in any order.
    std::set<int> levels;
    for (size_t i = 0; i < entries.size(); ++i) {
        levels.insert(entries[i].likeLevel);
        if (!ctx.CanHaveLevel(entries[i].likeLevel)) {
            ctx.Report(at, Indexed(field, i) + ".likeLevel",
                       "like level " + std::to_string(entries[i].likeLevel) + " cannot be reached (levels " +
                           ctx.LevelRange() + ")");
        }
    }
    // Each gap is a problem of its own. With levels 0 to 4 and entries for 0, 1, 3 and 7, the loop
    // above reports 7 and this one reports 2 and 4.
    for (int level = ctx.minLevel; level <= ctx.endingLevel; ++level) {
        if (!levels.count(level)) ctx.Report(at, field, "no entry for like level " + std::to_string(level));
    }
}

// Lists read by the level-keyed choice need an entry, in increasing likeLevel.
template <class Entry>
void LevelKeyed(CheckContext& ctx, const Place& at, const char* field, const std::vector<Entry>& entries) {
    if (entries.empty()) ctx.Report(at, field, "empty: the choice by like level needs at least one entry");
    // Compares each entry with the one before it, so it needs no SYSTEM row. Levels 0, 3, 3, 2
    // give problems at [2] (equal) and [3] (lower); an empty or single-entry list never enters the
    // loop.
    for (size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].likeLevel <= entries[i - 1].likeLevel) {
            ctx.Report(at, Indexed(field, i) + ".likeLevel",
                       "levels must increase along the list (" + std::to_string(entries[i - 1].likeLevel) +
                           " then " + std::to_string(entries[i].likeLevel) + ")");
        }
    }
}

void Appearance(CheckContext& ctx, const Place& at, const game::NpcItem& npc) {
    if (npc.activeDay.empty()) ctx.Report(at, "activeDay", "empty: the character would never be in town");
    // Needs only the row itself, not levelsKnown: a row with muddled like levels still gives the
    // length of the run.
    if (ctx.system) {
        for (size_t i = 0; i < npc.activeDay.size(); ++i) {
            const int day = npc.activeDay[i];
            // Days count from 1 and the last one is included: with totalDay 10, day 10 passes
            // while 0 and 11 are reported.
            if (day < 1 || day > ctx.system->totalDay) {
                ctx.Report(at, Indexed("activeDay", i),
                           "day " + std::to_string(day) + " is not a day of the run (1 to " +
                               std::to_string(ctx.system->totalDay) + ")");
            }
        }
    }
    // The last listed day decides when a met character stays on; it must be the latest.
    for (size_t i = 1; i < npc.activeDay.size(); ++i) {
        // For 2, 7, 4 the last entry would be 4 although 7 is later, so [2] is reported. An equal
        // day is reported as well.
        if (npc.activeDay[i] <= npc.activeDay[i - 1]) {
            ctx.Report(at, Indexed("activeDay", i), "days must increase along the list");
        }
    }
    // One flag is enough. The problem is filed under isAppearMorning, but setting either flag
    // would clear it.
    if (!npc.isAppearMorning && !npc.isAppearNight) {
        ctx.Report(at, "isAppearMorning",
                   "neither isAppearMorning nor isAppearNight: the character never appears");
    }
}

void Dialogues(CheckContext& ctx, const Place& at, const game::NpcItem& npc) {
    EveryLevel(ctx, at, "npcDialogueArrays", npc.npcDialogueArrays);
    for (size_t i = 0; i < npc.npcDialogueArrays.size(); ++i) {
        const auto& entry = npc.npcDialogueArrays[i];
        // Field paths are built up level by level, so that a bad id is named in full, such as
        // npcDialogueArrays[2].npcDialogueList[0].dialogueIdList[1]; DialogueList adds the last
        // index.
        const std::string field = Indexed("npcDialogueArrays", i) + ".npcDialogueList";
        if (entry.npcDialogueList.empty())
            ctx.Report(at, field, "empty: one conversation is drawn from this list");
        for (size_t k = 0; k < entry.npcDialogueList.size(); ++k) {
            ctx.DialogueList(at, Indexed(field, k) + ".dialogueIdList",
                             entry.npcDialogueList[k].dialogueIdList, true);
        }
    }
    EveryLevel(ctx, at, "npcFavorDialogueArrays", npc.npcFavorDialogueArrays);
    for (size_t i = 0; i < npc.npcFavorDialogueArrays.size(); ++i) {
        ctx.DialogueList(at, Indexed("npcFavorDialogueArrays", i) + ".dialogueIdList",
                         npc.npcFavorDialogueArrays[i].dialogueIdList, true);
    }
    EveryLevel(ctx, at, "npcPresentDialogueArrays", npc.npcPresentDialogueArrays);
    for (size_t i = 0; i < npc.npcPresentDialogueArrays.size(); ++i) {
        // One level holds four lists of lines, and each must have at least one: an entry lacking
        // only badDialogueIds gives a single problem, under that name.
        const auto& p = npc.npcPresentDialogueArrays[i].npcPresentDialogue;
        const std::string field = Indexed("npcPresentDialogueArrays", i) + ".npcPresentDialogue.";
        ctx.DialogueList(at, field + "goodDialogueIds", p.goodDialogueIds, true);
        ctx.DialogueList(at, field + "normalDialogueIds", p.normalDialogueIds, true);
        ctx.DialogueList(at, field + "badDialogueIds", p.badDialogueIds, true);
        ctx.DialogueList(at, field + "nonDialogueIds", p.nonDialogueIds, true);
    }
}

void Quests(CheckContext& ctx, const Place& at, const game::NpcItem& npc) {
    for (size_t i = 0; i < npc.questArrays.size(); ++i) {
        const auto& entry = npc.questArrays[i];
        const std::string field = Indexed("questArrays", i);
        // Quests may skip levels, so this does not go through EveryLevel: a level without a quest
        // is fine, a quest at a level out of reach is not.
        if (ctx.levelsKnown && !ctx.CanHaveLevel(entry.likeLevel)) {
            ctx.Report(at, field + ".likeLevel",
                       "like level " + std::to_string(entry.likeLevel) + " cannot be reached (levels " +
                           ctx.LevelRange() + ")");
        }
        ctx.Ref(ctx.tables.quest, "quest", at, field + ".questId", entry.questId, true);
        // Null when no record has this id. Ref has already dealt with that case, so the owner test
        // is left out rather than adding a second problem.
        const game::QuestItem* quest = ctx.tables.quest.Find(entry.questId);
        // The quest's lines are logged, and its achievements caught up, under the quest's own npcId.
        if (quest && quest->npcId != npc.id) {
            ctx.Report(at, field + ".questId",
                       "quest \"" + entry.questId + "\" names \"" + quest->npcId +
                           "\" as its character, not \"" + npc.id + "\"");
        }
    }
    for (size_t i = 0; i < npc.cutSceneArrays.size(); ++i) {
        ctx.Ref(ctx.tables.cutScene, "cut-scene", at, Indexed("cutSceneArrays", i) + ".cutSceneId",
                npc.cutSceneArrays[i].cutSceneId, true);
    }
}

void Presents(CheckContext& ctx, const Place& at, const game::NpcItem& npc) {
    for (size_t i = 0; i < npc.likeItemArrays.size(); ++i) {
        const std::string& id = npc.likeItemArrays[i].likeItem;
        const std::string field = Indexed("likeItemArrays", i) + ".likeItem";
        if (id.empty()) {
            // An id from either table will do, which Ref cannot express as it knows one table.
            // Both must have loaded: if one did not, an id absent from the other might belong
            // there.
            ctx.Report(at, field, "empty: must name an item");
        } else if (ctx.tables.item.loaded && ctx.tables.specialItem.loaded && !ctx.tables.item.Find(id) &&
                   !ctx.tables.specialItem.Find(id)) {
            ctx.Report(at, field, "\"" + id + "\" is neither an item nor a special item");
        }
    }
}

void Pictures(CheckContext& ctx, const Place& at, const game::NpcItem& npc) {
    ctx.Picture(at, "npcHeadPortrait", npc.npcHeadPortrait, true);
    ctx.Sound(at, "dialogueSoundFileName", npc.dialogueSoundFileName, true);
    // An empty list is reported here once; the loop below then has nothing to add. The same holds
    // for the animator list.
    LevelKeyed(ctx, at, "npcPortraitArrays", npc.npcPortraitArrays);
    for (size_t i = 0; i < npc.npcPortraitArrays.size(); ++i) {
        ctx.Picture(at, Indexed("npcPortraitArrays", i) + ".spriteFileName",
                    npc.npcPortraitArrays[i].spriteFileName, true);
    }
    LevelKeyed(ctx, at, "runtimeAnimatorfileNameArrays", npc.runtimeAnimatorfileNameArrays);
    for (size_t i = 0; i < npc.runtimeAnimatorfileNameArrays.size(); ++i) {
        // No states are passed, so this tests that the controller exists and that its pictures do,
        // but not which states it has.
        ctx.Controller(at, Indexed("runtimeAnimatorfileNameArrays", i) + ".runtimeAnimatorFileName",
                       npc.runtimeAnimatorfileNameArrays[i].runtimeAnimatorFileName);
    }
    LevelKeyed(ctx, at, "npcHeadPortraitDictionaryArrays", npc.npcHeadPortraitDictionaryArrays);
}

}  // namespace

void CheckCharacterRules(CheckContext& ctx) {
    const auto& table = ctx.tables.npc;
    for (size_t i = 0; i < table.records.size(); ++i) {
        const game::NpcItem& npc = table.records[i];
        const Place at{table.file, table.Describe(i)};
        ctx.Text(at, "id", npc.id);  // the id is also the text of the character's name
        Appearance(ctx, at, npc);
        Dialogues(ctx, at, npc);
        Quests(ctx, at, npc);
        Presents(ctx, at, npc);
        Pictures(ctx, at, npc);
        // Not required, so an empty id passes. A filled one must be in the item table itself;
        // unlike the liked presents, a special item is not accepted.
        ctx.Ref(ctx.tables.item, "item", at, "npcLikeGiveItem.itemId", npc.npcLikeGiveItem.itemId, false);
    }
}

}  // namespace content
