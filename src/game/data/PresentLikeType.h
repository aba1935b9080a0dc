#pragma once
// How much a character likes an item presented to it. The data names one of the five kinds; an item
// the character does not list is NONE as well.
#include <optional>
#include <string>
#include <string_view>

#include "game/data/NpcItem.h"

namespace game {

enum class PresentLikeType { NONE, GOOD, NORMAL, BAD, FIST };

// "GOOD", "NORMAL", "BAD", "FIST" or "NONE"; nullopt for anything else.
std::optional<PresentLikeType> PresentLikeTypeFromName(std::string_view name);
// The character's reaction to `itemId`, from its built likeItemDictionary; NONE when it is not listed.
PresentLikeType PresentLikeTypeOf(const NpcItem& npc, const std::string& itemId);

}  // namespace game
