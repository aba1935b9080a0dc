#pragma once
// The characters of the hidden story.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/HiddenStoryNpcItem.h"
#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class HiddenStoryNpcData : public IGameItem<HiddenStoryNpcItem> {
  public:
    static constexpr std::string_view FILE_NAME = "hiddenstorynpc";  // the file in the data folder
    std::vector<HiddenStoryNpcItem> hiddenStoryNpcs;

    std::string GetId(int i) const override;  // hiddenStoryNpcs[i].id; empty when out of range
    const std::vector<HiddenStoryNpcItem>& GetItem() const override { return hiddenStoryNpcs; }
    std::vector<HiddenStoryNpcItem>& GetItem() override { return hiddenStoryNpcs; }

    // Reads {"hiddenStoryNpcs": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<HiddenStoryNpcData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
