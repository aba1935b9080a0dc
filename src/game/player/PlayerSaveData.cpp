/*
 * Converts the cat's saved state to and from JSON and registers a check for the stored record.
 * to_json writes talk quests as nested arrays, while from_json takes arrays or objects at both
 * levels. The check runs that same from_json and turns an exception into false, so it accepts the
 * records that can be loaded.
 */
#include "game/player/PlayerSaveData.h"

#include <cmath>
#include <stdexcept>

#include "game/data/RunRecords.h"

namespace game {

namespace {

// Throws for an absent field as well, through at(). The finite test matters after the conversion:
// 1e300 is a valid JSON number but does not fit a float.
float FiniteNumber(const nlohmann::json& j, const char* field) {
    const nlohmann::json& v = j.at(field);
    if (!v.is_number()) throw std::invalid_argument(std::string(field) + ": not a number");
    float f = v.get<float>();
    if (!std::isfinite(f)) throw std::invalid_argument(std::string(field) + ": not finite");
    return f;
}

QuestTalkList TalksFrom(const nlohmann::json& j) {
    QuestTalkList talks;
    // nlohmann::json keeps object keys sorted, so talks read from this form come out ordered by
    // character id; only the array form brings back the saved order.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) talks.emplace_back(it.key(), it.value().get<bool>());
        return talks;
    }
    for (const auto& pair : j.get<std::vector<nlohmann::json>>()) {
        if (!pair.is_array() || pair.size() != 2) throw std::invalid_argument("dialogueQuestDic: not a pair");
        talks.emplace_back(pair[0].get<std::string>(), pair[1].get<bool>());
    }
    return talks;
}

}  // namespace

void to_json(nlohmann::json& j, const PlayerSaveData& data) {
    nlohmann::json dic = nlohmann::json::array();
    for (const auto& [questId, talks] : data.dialogueQuestDic) {
        nlohmann::json inner = nlohmann::json::array();
        for (const auto& [npcId, talked] : talks) inner.push_back({npcId, talked});
        dic.push_back({questId, inner});
    }
    j = nlohmann::json{{"hungry", data.hungry},
                       {"life", data.life},
                       {"itemId", data.itemId ? nlohmann::json(*data.itemId) : nlohmann::json(nullptr)},
                       {"dialogueQuestDic", dic},
                       {"questList", data.questList},
                       {"clearQuestList", data.clearQuestList}};
}

void from_json(const nlohmann::json& j, PlayerSaveData& data) {
    // Everything is read into a separate object and moved over at the end, so a throw halfway
    // leaves the caller's data as it was.
    PlayerSaveData out;
    out.hungry = FiniteNumber(j, "hungry");
    out.life = FiniteNumber(j, "life");
    // The key must be present even when nothing is carried; null is what stands for empty paws.
    const nlohmann::json& item = j.at("itemId");
    if (!item.is_null()) out.itemId = item.get<std::string>();
    const nlohmann::json& dic = j.at("dialogueQuestDic");
    // The outer and inner forms are tested separately, so an array of quests may hold talks
    // written as objects, and the reverse.
    if (dic.is_object()) {
        for (auto it = dic.begin(); it != dic.end(); ++it)
            out.dialogueQuestDic.emplace_back(it.key(), TalksFrom(it.value()));
    } else {
        for (const auto& pair : dic.get<std::vector<nlohmann::json>>()) {
            if (!pair.is_array() || pair.size() != 2)
                throw std::invalid_argument("dialogueQuestDic: not a pair");
            out.dialogueQuestDic.emplace_back(pair[0].get<std::string>(), TalksFrom(pair[1]));
        }
    }
    out.questList = j.at("questList").get<std::vector<std::string>>();
    out.clearQuestList = j.at("clearQuestList").get<std::vector<std::string>>();
    data = std::move(out);
}

namespace {
// The cat's part of a run.
const RunRecordRegistration catRecord{SecureStore::Keys::OBJECT_PLAYER_DATA,
                                      [](const nlohmann::json& record) {
                                          // The converted value is thrown away; only whether the
                                          // conversion throws matters. Catching std::exception
                                          // covers both the library's own errors and the
                                          // invalid_argument thrown above.
                                          try {
                                              record.get<PlayerSaveData>();
                                              return true;
                                          } catch (const std::exception&) {
                                              return false;
                                          }
                                      }};
}  // namespace

nlohmann::json DialogueQuestDicToObject(const DialogueQuestDic& dic) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [questId, talks] : dic) {
        nlohmann::json inner = nlohmann::json::object();
        // Assigning by key means that a repeated id keeps its last value, unlike the list form,
        // which can hold both.
        for (const auto& [npcId, talked] : talks) inner[npcId] = talked;
        out[questId] = inner;
    }
    return out;
}

}  // namespace game
