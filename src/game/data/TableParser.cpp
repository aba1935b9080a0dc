/*
 * Shortens JSON library messages for ParseTable, which puts the table's name in front of them.
 */
#include "game/data/TableParser.h"

namespace game {

std::string JsonErrorText(const nlohmann::json::exception& e) {
    std::string text = e.what();
    if (!text.empty() && text.front() == '[') {
        // Skips the bracket and the space; without that pair the message stays whole.
        auto close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

}  // namespace game
