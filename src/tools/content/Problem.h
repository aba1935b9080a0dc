#pragma once
// One fault found in the content, and the list the checks fill. A problem names where it is as far as
// it can: the file, the record, the field, then what is wrong, so the author can go straight to it:
//   npc.json: record 2 "NPC_7": npcDialogueArrays: no entry for like level 3
#include <string>
#include <vector>

namespace content {

struct Problem {
    std::string file;     // "npc.json", a data-folder path, or empty
    std::string record;   // `record 2 "NPC_7"`, or empty
    std::string field;    // "npcDialogueArrays[1].likeLevel", or empty
    std::string message;  // what is wrong

    // The parts that are set, joined by ": ".
    std::string Text() const;
};

class ProblemList {
  public:
    void Add(std::string file, std::string record, std::string field, std::string message);
    // A message that already names its own place (the game parser's messages).
    void AddText(std::string message) { Add({}, {}, {}, std::move(message)); }

    const std::vector<Problem>& all() const { return problems_; }
    bool empty() const { return problems_.empty(); }
    size_t size() const { return problems_.size(); }
    // True when some problem's text contains `part` (tests and callers that look for one fault).
    bool Mentions(const std::string& part) const;

  private:
    std::vector<Problem> problems_;
};

}  // namespace content
