#pragma once
// The lines of character conversations.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DialogueItem.h"
#include "game/data/IGameItem.h"
#include "game/data/ParsedTable.h"

namespace game {

class DialogueData : public IGameItem<DialogueItem> {
  public:
    static constexpr std::string_view FILE_NAME = "dialogue";  // the file in the data folder
    std::vector<DialogueItem> dialogues;

    std::string GetId(int i) const override;  // dialogues[i].id; empty when out of range
    const std::vector<DialogueItem>& GetItem() const override { return dialogues; }
    std::vector<DialogueItem>& GetItem() override { return dialogues; }

    // Reads {"dialogues": [...]} and builds every record's indexes; `name` heads an error message.
    static ParsedTable<DialogueData> Parse(std::string_view text, std::string_view name = FILE_NAME);
};

}  // namespace game
