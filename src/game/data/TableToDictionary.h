#pragma once
// Filing a parsed table's records under their identifiers, the way the content loader keeps them. A
// repeated identifier is a content fault that must stop the table, never overwrite the first record.
#include <string>

#include "game/data/Dictionary.h"
#include "game/data/IGameItem.h"

namespace game {

// Adds a copy of every record of `table` to `dic` under GetId(i), in array order; the copies carry the
// indexes already built by Parse. Stops at the first identifier already in `dic` and returns e.g.
// `record 4 "FISH": the identifier is already taken`; empty when all were added.
template <class T>
std::string TableToDictionary(const IGameItem<T>& table, Dictionary<std::string, T>& dic) {
    const std::vector<T>& records = table.GetItem();
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        std::string id = table.GetId(i);
        if (!dic.Add(id, records[i])) return DescribeRecord(i, id) + ": the identifier is already taken";
    }
    return {};
}

}  // namespace game
