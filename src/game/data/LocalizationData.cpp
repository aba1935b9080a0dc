/*
 * Reads a language file's records and hands ParseTable the array, the id member and the vector to
 * fill.
 */
#include "game/data/LocalizationData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, LocalizationItem& out) {
    RequireObject(value);
    Member(value, "key", out.key);
    Member(value, "value", out.value);
}

std::string LocalizationData::GetId(int i) const {
    // An index out of range gives the same empty text as a record without a key.
    if (i < 0 || i >= static_cast<int>(items.size())) return {};
    return items[i].key;
}

ParsedTable<LocalizationData> LocalizationData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "items", "key", &LocalizationData::items);
}

}  // namespace game
