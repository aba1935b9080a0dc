#pragma once
// The places items are taken from.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/ItemSupplierItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class ItemSupplierData : public IGameItem<ItemSupplierItem> {
  public:
    static constexpr std::string_view FILE_NAME = "itemsupplier";  // the file in the data folder
    std::vector<ItemSupplierItem> itemSuppliers;

    std::string GetId(int i) const override;  // itemSuppliers[i].id; empty when out of range
    const std::vector<ItemSupplierItem>& GetItem() const override { return itemSuppliers; }
    std::vector<ItemSupplierItem>& GetItem() override { return itemSuppliers; }

    // Reads {"itemSuppliers": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<ItemSupplierData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
