#pragma once
// The quests characters give.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"
#include "game/data/QuestItem.h"

namespace game {

class QuestData : public IGameItem<QuestItem> {
  public:
    static constexpr std::string_view FILE_NAME = "quest";  // the file in the data folder
    std::vector<QuestItem> quests;

    std::string GetId(int i) const override;  // quests[i].id; empty when out of range
    const std::vector<QuestItem>& GetItem() const override { return quests; }
    std::vector<QuestItem>& GetItem() override { return quests; }

    // Reads {"quests": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<QuestData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
