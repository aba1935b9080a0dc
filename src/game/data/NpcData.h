#pragma once
// The characters of the town.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/NpcItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class NpcData : public IGameItem<NpcItem> {
  public:
    static constexpr std::string_view FILE_NAME = "npc";  // the file in the data folder
    std::vector<NpcItem> npcs;

    std::string GetId(int i) const override;  // npcs[i].id; empty when out of range
    const std::vector<NpcItem>& GetItem() const override { return npcs; }
    std::vector<NpcItem>& GetItem() override { return npcs; }

    // Reads {"npcs": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<NpcData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
