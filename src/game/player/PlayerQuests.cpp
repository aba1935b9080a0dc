/*
 * Tracks quests from acceptance to completion in three ordered lists. AddQuestList files a quest
 * as plain or as a talk quest, IsInDialogueQuest ticks its talks off, and OtherNpcDialogue tells
 * when they are all done. Finishing the last talk does not complete the quest: that takes a
 * separate call to QuestClear.
 */
#include "game/player/PlayerQuests.h"

#include <algorithm>

namespace game {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool PlayerQuests::acceptQuest(const QuestItem& quest) {
    if (IsInQuestCompleteList(quest.id) || IsInQuestList(quest.id)) return false;
    AddQuestList(quest);
    return true;
}

void PlayerQuests::AddQuestList(const QuestItem& quest) {
    if (quest.questDialogueDictionary.Count() == 0) {
        questList.push_back(quest.id);
        return;
    }
    QuestTalkList talks;
    for (const auto& entry : quest.questDialogueDictionary) talks.emplace_back(entry.first, false);
    dialogueQuestDic.emplace_back(quest.id, std::move(talks));
}

bool PlayerQuests::IsInQuestCompleteList(const std::string& questId) const {
    return Contains(clearQuestList, questId);
}

bool PlayerQuests::IsInQuestList(const std::string& questId) const {
    return Contains(questList, questId) || FindTalks(questId) != nullptr;
}

std::optional<std::string> PlayerQuests::IsInDialogueQuest(const std::string& npcId) {
    for (auto& [questId, talks] : dialogueQuestDic) {
        for (auto& [talkNpc, talked] : talks) {
            // Passing over credited talks lets a repeated chat count for the next quest. If two
            // quests wait for the same character, the first call returns the earlier quest and the
            // second call the later one.
            if (talkNpc == npcId && !talked) {
                talked = true;
                return questId;
            }
        }
    }
    return std::nullopt;
}

bool PlayerQuests::OtherNpcDialogue(const std::string& questId) const {
    const QuestTalkList* talks = FindTalks(questId);
    // Plain quests end here too, so false does not mean that talks are still open.
    if (!talks) return false;
    return std::all_of(talks->begin(), talks->end(), [](const auto& t) { return t.second; });
}

void PlayerQuests::QuestClear(const std::string& questId) {
    if (auto it = std::find(questList.begin(), questList.end(), questId); it != questList.end()) {
        questList.erase(it);
    } else {
        auto talk = std::find_if(dialogueQuestDic.begin(), dialogueQuestDic.end(),
                                 [&](const auto& entry) { return entry.first == questId; });
        // Returning here keeps a quest that is not currently accepted out of the completed list,
        // so clearing twice adds one entry.
        if (talk == dialogueQuestDic.end()) return;
        dialogueQuestDic.erase(talk);
    }
    clearQuestList.push_back(questId);
}

void PlayerQuests::Clear() {
    questList.clear();
    dialogueQuestDic.clear();
    clearQuestList.clear();
}

// The pointer reaches into dialogueQuestDic and holds only until that vector changes.
const QuestTalkList* PlayerQuests::FindTalks(const std::string& questId) const {
    for (const auto& entry : dialogueQuestDic)
        if (entry.first == questId) return &entry.second;
    return nullptr;
}

}  // namespace game
