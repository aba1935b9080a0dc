#pragma once
// The global tuning; only the row "SYSTEM" is read.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"
#include "game/data/SystemItem.h"

namespace game {

class SystemData : public IGameItem<SystemItem> {
  public:
    static constexpr std::string_view FILE_NAME = "system";  // the file in the data folder
    std::vector<SystemItem> systems;

    std::string GetId(int i) const override;  // systems[i].id; empty when out of range
    const std::vector<SystemItem>& GetItem() const override { return systems; }
    std::vector<SystemItem>& GetItem() override { return systems; }

    // Reads {"systems": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<SystemData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
