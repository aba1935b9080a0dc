#pragma once
// The quest items that appear in the town.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"
#include "game/data/SpecialItemItem.h"

namespace game {

class SpecialItemData : public IGameItem<SpecialItemItem> {
  public:
    static constexpr std::string_view FILE_NAME = "specialitem";  // the file in the data folder
    std::vector<SpecialItemItem> specialItems;

    std::string GetId(int i) const override;  // specialItems[i].id; empty when out of range
    const std::vector<SpecialItemItem>& GetItem() const override { return specialItems; }
    std::vector<SpecialItemItem>& GetItem() override { return specialItems; }

    // Reads {"specialItems": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<SpecialItemData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
