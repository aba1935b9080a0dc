#pragma once
// The endings of a run.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/EndingItem.h"
#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class EndingData : public IGameItem<EndingItem> {
  public:
    static constexpr std::string_view FILE_NAME = "ending";  // the file in the data folder
    std::vector<EndingItem> endings;

    std::string GetId(int i) const override;  // endings[i].id; empty when out of range
    const std::vector<EndingItem>& GetItem() const override { return endings; }
    std::vector<EndingItem>& GetItem() override { return endings; }

    // Reads {"endings": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<EndingData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
