#pragma once
// The achievements.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/AchievementItem.h"
#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class AchievementData : public IGameItem<AchievementItem> {
  public:
    static constexpr std::string_view FILE_NAME = "achievement";  // the file in the data folder
    std::vector<AchievementItem> achievements;

    std::string GetId(int i) const override;  // achievements[i].id; empty when out of range
    const std::vector<AchievementItem>& GetItem() const override { return achievements; }
    std::vector<AchievementItem>& GetItem() override { return achievements; }

    // Reads {"achievements": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<AchievementData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
