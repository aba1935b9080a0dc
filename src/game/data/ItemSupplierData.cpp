/*
 * Reads the item suppliers' JSON, where each record holds a nested list, so there is one ReadValue
 * overload for a supplier and one for an entry of its list.
 */
#include "game/data/ItemSupplierData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, SupplyItemDictionaryItem& out) {
    RequireObject(value);
    Member(value, "itemId", out.itemId);
    Member(value, "probability", out.probability);
}

void ReadValue(const nlohmann::json& value, ItemSupplierItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "isSteal", out.isSteal);
    Member(value, "runtimeAnimatorFileName", out.runtimeAnimatorFileName);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
    Member(value, "itemSupplierSupplyCount", out.itemSupplierSupplyCount);
    // Fills only the list; supplyItemDictionary is built from it afterwards by ArrayToDictionary,
    // and must be rebuilt if the list changes, since it holds copies.
    Member(value, "supplyItemArrays", out.supplyItemArrays);
}

std::string ItemSupplierData::GetId(int i) const {
    if (i < 0 || i >= static_cast<int>(itemSuppliers.size())) return {};
    return itemSuppliers[i].id;
}

ParsedTable<ItemSupplierData> ItemSupplierData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "itemSuppliers", "id", &ItemSupplierData::itemSuppliers);
}

}  // namespace game
