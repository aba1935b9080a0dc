#pragma once
// The content rules, one group per file. Each adds to ctx.problems whatever it finds; none stops early.
#include "tools/content/CheckContext.h"

namespace content {

// The SYSTEM row: like levels, day length, rates, rainy days, save point stages.
void CheckSystemRules(CheckContext& ctx);
// Identifiers and pictures the code names directly ("PLAYER_NON_ITEM", "NPC_7", ...).
void CheckFixedIdentifiers(CheckContext& ctx);
// Items, special items, suppliers and save point stages.
void CheckWorldRules(CheckContext& ctx);
// Characters: days, pictures, the per-level lists every level a character can have needs.
void CheckCharacterRules(CheckContext& ctx);
// Quests: dialogues, what completes them, who gives them and who they send the cat to.
void CheckQuestRules(CheckContext& ctx);
// Dialogue lines, cut-scenes, endings, achievements and hidden-story characters.
void CheckStoryRules(CheckContext& ctx);

}  // namespace content
