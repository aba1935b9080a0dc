#pragma once
// The cut-scenes.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CutSceneItem.h"
#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class CutSceneData : public IGameItem<CutSceneItem> {
  public:
    static constexpr std::string_view FILE_NAME = "cutscene";  // the file in the data folder
    std::vector<CutSceneItem> cutScenes;

    std::string GetId(int i) const override;  // cutScenes[i].id; empty when out of range
    const std::vector<CutSceneItem>& GetItem() const override { return cutScenes; }
    std::vector<CutSceneItem>& GetItem() override { return cutScenes; }

    // Reads {"cutScenes": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<CutSceneData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
