#pragma once
// The outcome of reading one content table from JSON text: the table, or why not.
#include <optional>
#include <string>

namespace game {

template <class Table>
struct ParsedTable {
    std::optional<Table> table;  // set, with every record's indexes built, when reading succeeded
    std::string error;           // otherwise: names the table, the record and the field, e.g.
                                 // `npc: record 1 "NPC_2": npcPortraitArrays[0].likeLevel: expected an
                                 // integer, found string`
    bool ok() const { return table.has_value(); }
};

}  // namespace game
