/*
 * Looks up identifiers written here as literals and reports each that has no record, together with
 * the reason it is needed. The last step passes a literal picture name to the context's own
 * picture check.
 */
#include "tools/content/ContentRules.h"

namespace content {

namespace {

template <class Record>
void MustHave(CheckContext& ctx, const LoadedTable<Record>& table, const char* id, const char* why) {
    // A table that failed to load is passed over, or each identifier sought in it would be
    // reported missing on top of the load fault. The problem names no record, as there is none to
    // point at.
    if (table.loaded && !table.Find(id)) {
        ctx.Report({table.file, {}}, {}, std::string("no record \"") + id + "\": " + why);
    }
}

}  // namespace

void CheckFixedIdentifiers(CheckContext& ctx) {
    const ContentTables& t = ctx.tables;
    MustHave(ctx, t.dialogue, "PLAYER_NON_ITEM", "the line a character says when the cat presents nothing");
    MustHave(ctx, t.ending, "ENDING_5", "the ending of a run survived to its last day");
    MustHave(ctx, t.ending, "ENDING_6", "the ending of a run that ends in death");
    MustHave(ctx, t.cutScene, "CUT_SCENE_1", "the opening cut-scene of a new run");
    MustHave(ctx, t.npc, "NPC_7", "the character the directory opens on");
    MustHave(ctx, t.achievement, "ACHIEVEMENT_1", "cleared at save point level 1");
    MustHave(ctx, t.achievement, "ACHIEVEMENT_2", "cleared at save point level 2");
    MustHave(ctx, t.achievement, "ACHIEVEMENT_3", "cleared at save point level 3");
    // The achievement list shows this picture for every achievement not yet cleared.
    ctx.Picture({"achievement list", {}}, "picture of an uncleared achievement", "achivement_incomplete",
                true);
}

}  // namespace content
