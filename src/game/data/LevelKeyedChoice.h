#pragma once
// Portraits, animation controllers and directory portraits change at like levels named by the data;
// a character between two named levels looks like the next level up, and one past the last named
// level keeps the last look.
#include "game/data/Dictionary.h"

namespace game {

// The first entry, in data order, whose key (a like level) is at least `likeLevel`; when there is
// none, the last entry. Null only for an empty index.
template <class V>
const V* LevelKeyedChoice(const Dictionary<int, V>& index, int likeLevel) {
    if (index.Count() == 0) return nullptr;
    for (const auto& [level, value] : index) {
        if (level >= likeLevel) return &value;
    }
    return &index.Entries().back().second;
}

}  // namespace game
