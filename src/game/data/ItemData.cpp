/*
 * Reads the ordinary items' JSON into ItemItem records, one ReadValue per record, with Parse
 * pointing ParseTable at the items vector.
 */
#include "game/data/ItemData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, ItemItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "spriteFileName", out.spriteFileName);
    Member(value, "uiSpriteFileName", out.uiSpriteFileName);
    Member(value, "hungry", out.hungry);
    Member(value, "life", out.life);
    Member(value, "nameLocalizationId", out.nameLocalizationId);
}

// Both bounds are tested first because a vector's operator[] checks nothing; an empty table gives
// an empty string for any i.
std::string ItemData::GetId(int i) const {
    if (i < 0 || i >= static_cast<int>(items.size())) return {};
    return items[i].id;
}

ParsedTable<ItemData> ItemData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "items", "id", &ItemData::items);
}

}  // namespace game
