#pragma once
// The lines of cut-scenes.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CutSceneDialogueItem.h"
#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class CutSceneDialogueData : public IGameItem<CutSceneDialogueItem> {
  public:
    static constexpr std::string_view FILE_NAME = "cutscenedialogue";  // the file in the data folder
    std::vector<CutSceneDialogueItem> cutSceneDialogues;

    std::string GetId(int i) const override;  // cutSceneDialogues[i].id; empty when out of range
    const std::vector<CutSceneDialogueItem>& GetItem() const override { return cutSceneDialogues; }
    std::vector<CutSceneDialogueItem>& GetItem() override { return cutSceneDialogues; }

    // Reads {"cutSceneDialogues": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<CutSceneDialogueData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
