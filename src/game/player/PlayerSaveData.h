#pragma once
// What the cat keeps from one night to the next morning, stored whole under OBJECT_PLAYER_DATA.
// JSON fields: hungry, life (numbers), itemId (text or null), dialogueQuestDic, questList,
// clearQuestList. dialogueQuestDic is written as [[questId, [[npcId, talked], ...]], ...] so that its
// order survives the store; an object of objects is read as well. A record missing a field or holding
// the wrong kind of value does not convert (from_json throws), so the store reads it as absent.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/player/PlayerQuests.h"

namespace game {

struct PlayerSaveData {
    float hungry = 0.0f;
    float life = 0.0f;
    std::optional<std::string> itemId;
    DialogueQuestDic dialogueQuestDic;
    std::vector<std::string> questList;
    std::vector<std::string> clearQuestList;
};

void to_json(nlohmann::json& j, const PlayerSaveData& data);
void from_json(const nlohmann::json& j, PlayerSaveData& data);

// The talk quests as the driver and readers see them: {questId: {npcId: talked}} (order not kept).
nlohmann::json DialogueQuestDicToObject(const DialogueQuestDic& dic);

}  // namespace game
