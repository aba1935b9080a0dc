#pragma once
// The texts of one language; the per-language file name ("ko.json") is passed to Parse.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/LocalizationItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class LocalizationData : public IGameItem<LocalizationItem> {
  public:
    static constexpr std::string_view FILE_NAME = "localization";  // each language passes its own file name
    std::vector<LocalizationItem> items;

    std::string GetId(int i) const override;  // items[i].key; empty when out of range
    const std::vector<LocalizationItem>& GetItem() const override { return items; }
    std::vector<LocalizationItem>& GetItem() override { return items; }

    // Reads {"items": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<LocalizationData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
