#pragma once
// The ordinary items.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/ItemItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class ItemData : public IGameItem<ItemItem> {
  public:
    static constexpr std::string_view FILE_NAME = "item";  // the file in the data folder
    std::vector<ItemItem> items;

    std::string GetId(int i) const override;  // items[i].id; empty when out of range
    const std::vector<ItemItem>& GetItem() const override { return items; }
    std::vector<ItemItem>& GetItem() override { return items; }

    // Reads {"items": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<ItemData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
