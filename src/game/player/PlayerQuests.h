#pragma once
// The quests the cat carries: accepted plain quests, accepted talk quests (one flag per character still
// to be talked to) and completed quests. Every collection keeps the order entries arrived in: a talk is
// credited to the first open quest that wants it, so reordering after a reload would change the story.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/QuestItem.h"

namespace game {

// Character id -> talked to for this quest, in the quest record's order.
using QuestTalkList = std::vector<std::pair<std::string, bool>>;
// Quest id -> its talks, in acceptance order.
using DialogueQuestDic = std::vector<std::pair<std::string, QuestTalkList>>;

class PlayerQuests {
  public:
    std::vector<std::string> questList;       // accepted quests that need no talks
    DialogueQuestDic dialogueQuestDic;        // accepted quests that need talks with several characters
    std::vector<std::string> clearQuestList;  // completed, in completion order

    // Accepts `quest` unless it is already accepted or completed; false (nothing changes) when known.
    bool acceptQuest(const QuestItem& quest);
    // Accepts without the check; the caller makes sure the quest is new.
    void AddQuestList(const QuestItem& quest);
    bool IsInQuestCompleteList(const std::string& questId) const;
    // Accepted, as a plain or a talk quest.
    bool IsInQuestList(const std::string& questId) const;
    // Credits a talk with `npcId` to the first open talk quest still waiting for it; that quest's id,
    // or nothing when no quest wanted the talk. At most one quest is credited per call.
    std::optional<std::string> IsInDialogueQuest(const std::string& npcId);
    // True when `questId` is a talk quest whose every character has been talked to.
    bool OtherNpcDialogue(const std::string& questId) const;
    // Moves an accepted quest to the completed list; a quest not held changes nothing.
    void QuestClear(const std::string& questId);
    // Back to a new run: nothing accepted, nothing completed.
    void Clear();

    const QuestTalkList* FindTalks(const std::string& questId) const;
};

}  // namespace game
