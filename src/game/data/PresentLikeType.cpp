#include "game/data/PresentLikeType.h"

namespace game {

std::optional<PresentLikeType> PresentLikeTypeFromName(std::string_view name) {
    if (name == "GOOD") return PresentLikeType::GOOD;
    if (name == "NORMAL") return PresentLikeType::NORMAL;
    if (name == "BAD") return PresentLikeType::BAD;
    if (name == "FIST") return PresentLikeType::FIST;
    if (name == "NONE") return PresentLikeType::NONE;
    return std::nullopt;
}

PresentLikeType PresentLikeTypeOf(const NpcItem& npc, const std::string& itemId) {
    const LikeItemDictionaryItem* entry = npc.likeItemDictionary.Find(itemId);
    if (entry == nullptr) return PresentLikeType::NONE;
    // Load refuses any other name, so a listed entry always has one of the four.
    return PresentLikeTypeFromName(entry->presentLikeType).value_or(PresentLikeType::NONE);
}

}  // namespace game
