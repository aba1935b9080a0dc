#pragma once
// The thirteen content tables as authored: plain JSON files "<name>.json" in one folder, read through
// the game's own table parsers (so a field the game would refuse is refused here with the same words).
// Reading never stops at the first fault: every table is read, and a table that cannot be read is
// marked not loaded so the rules that need it are skipped instead of flooding the report.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/AchievementItem.h"
#include "game/data/CutSceneDialogueItem.h"
#include "game/data/CutSceneItem.h"
#include "game/data/DialogueItem.h"
#include "game/data/EndingItem.h"
#include "game/data/HiddenStoryNpcItem.h"
#include "game/data/IGameItem.h"
#include "game/data/ItemItem.h"
#include "game/data/ItemSupplierItem.h"
#include "game/data/NpcItem.h"
#include "game/data/QuestItem.h"
#include "game/data/SavePointUpgradeItem.h"
#include "game/data/SpecialItemItem.h"
#include "game/data/SystemItem.h"
#include "tools/content/Problem.h"

namespace content {

// A table file: its name in the data folder (the authored file adds ".json") and its array member.
struct TableFile {
    std::string_view name;
    const char* arrayKey;
};
// In the order the game loads them.
extern const std::array<TableFile, 13> TABLE_FILES;

template <class Record>
struct LoadedTable {
    std::string file;             // "npc.json"
    bool loaded = false;          // read and parsed; false when missing or broken
    std::vector<Record> records;  // in file order, with their own indexes built

    // The first record with `id`; null when there is none (or the table is not loaded).
    const Record* Find(const std::string& id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &records[it->second];
    }
    // `record 2 "NPC_7"` for messages.
    std::string Describe(size_t i) const {
        return game::DescribeRecord(static_cast<int>(i), i < records.size() ? records[i].id : std::string());
    }
    // Files every record under its id (the first of a repeated one wins); after `records` is final.
    void BuildIndex() {
        index_.clear();
        for (size_t i = 0; i < records.size(); ++i) index_.try_emplace(records[i].id, i);
    }

  private:
    std::unordered_map<std::string, size_t> index_;
};

struct ContentTables {
    LoadedTable<game::ItemItem> item;
    LoadedTable<game::SpecialItemItem> specialItem;
    LoadedTable<game::EndingItem> ending;
    LoadedTable<game::SystemItem> system;
    LoadedTable<game::DialogueItem> dialogue;
    LoadedTable<game::CutSceneDialogueItem> cutSceneDialogue;
    LoadedTable<game::CutSceneItem> cutScene;
    LoadedTable<game::NpcItem> npc;
    LoadedTable<game::QuestItem> quest;
    LoadedTable<game::ItemSupplierItem> itemSupplier;
    LoadedTable<game::SavePointUpgradeItem> savePointUpgrade;
    LoadedTable<game::AchievementItem> achievement;
    LoadedTable<game::HiddenStoryNpcItem> hiddenStoryNpc;

    // Reads every table of `folder`; each fault (missing file, bad JSON, a field of the wrong type, an
    // unknown member, an empty or repeated identifier, a repeated key in a nested list) goes to
    // `problems` naming the file, the record and the field.
    static ContentTables Load(const std::string& folder, ProblemList& problems);
};

}  // namespace content
