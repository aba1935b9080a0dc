/*
 * Builds the record label that ItemArrayToDictionary puts before a problem it reports.
 */
#include "game/data/IGameItem.h"

namespace game {

std::string DescribeRecord(int index, const std::string& id) {
    std::string label = "record " + std::to_string(index);
    if (!id.empty()) label += " \"" + id + "\"";
    return label;
}

}  // namespace game
