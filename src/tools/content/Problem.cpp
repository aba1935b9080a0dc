/*
 * Joins the set parts of a problem into one line and searches a list by that same line, so a
 * search may span two parts.
 */
#include "tools/content/Problem.h"

namespace content {

std::string Problem::Text() const {
    std::string text;
    for (const std::string* part : {&file, &record, &field, &message}) {
        if (part->empty()) continue;
        // Waiting for earlier text keeps an empty file from leaving a leading colon.
        if (!text.empty()) text += ": ";
        text += *part;
    }
    return text;
}

void ProblemList::Add(std::string file, std::string record, std::string field, std::string message) {
    problems_.push_back({std::move(file), std::move(record), std::move(field), std::move(message)});
}

bool ProblemList::Mentions(const std::string& part) const {
    for (const Problem& p : problems_) {
        if (p.Text().find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace content
