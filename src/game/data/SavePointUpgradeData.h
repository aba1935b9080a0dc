#pragma once
// The levels of the save point.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"
#include "game/data/SavePointUpgradeItem.h"

namespace game {

class SavePointUpgradeData : public IGameItem<SavePointUpgradeItem> {
  public:
    static constexpr std::string_view FILE_NAME = "savepointupgrade";  // the file in the data folder
    std::vector<SavePointUpgradeItem> savePointUpgrade;

    std::string GetId(int i) const override;  // savePointUpgrade[i].id; empty when out of range
    const std::vector<SavePointUpgradeItem>& GetItem() const override { return savePointUpgrade; }
    std::vector<SavePointUpgradeItem>& GetItem() override { return savePointUpgrade; }

    // Reads {"savePointUpgrade": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<SavePointUpgradeData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
