/*
 * Turns a folder of JSON files into the members of ContentTables by running one template,
 * LoadTable, once per table. Each run reads the text, compares member names with the table's
 * shape, parses it with the game's own parser, looks for empty and repeated identifiers, and last
 * builds the index that Find uses. A table that fails returns early, with loaded still false and
 * no records, and the next one is read regardless.
 */
#include "tools/content/ContentTables.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/data/AchievementData.h"
#include "game/data/CutSceneData.h"
#include "game/data/CutSceneDialogueData.h"
#include "game/data/DialogueData.h"
#include "game/data/EndingData.h"
#include "game/data/HiddenStoryNpcData.h"
#include "game/data/IGameItem.h"
#include "game/data/ItemData.h"
#include "game/data/ItemSupplierData.h"
#include "game/data/NpcData.h"
#include "game/data/QuestData.h"
#include "game/data/SavePointUpgradeData.h"
#include "game/data/SpecialItemData.h"
#include "game/data/SystemData.h"
#include "game/data/TableParser.h"
#include "tools/content/MemberSchema.h"

namespace content {

// ArrayKeyOf searches this list by name. A table left out would get an empty key, and CheckMembers
// would then report its proper array member as unknown.
const std::array<TableFile, 13> TABLE_FILES = {{
    {game::ItemData::FILE_NAME, "items"},
    {game::SpecialItemData::FILE_NAME, "specialItems"},
    {game::EndingData::FILE_NAME, "endings"},
    {game::SystemData::FILE_NAME, "systems"},
    {game::DialogueData::FILE_NAME, "dialogues"},
    {game::CutSceneDialogueData::FILE_NAME, "cutSceneDialogues"},
    {game::CutSceneData::FILE_NAME, "cutScenes"},
    {game::NpcData::FILE_NAME, "npcs"},
    {game::QuestData::FILE_NAME, "quests"},
    {game::ItemSupplierData::FILE_NAME, "itemSuppliers"},
    {game::SavePointUpgradeData::FILE_NAME, "savePointUpgrade"},
    {game::AchievementData::FILE_NAME, "achievements"},
    {game::HiddenStoryNpcData::FILE_NAME, "hiddenStoryNpcs"},
}};

namespace {

// An empty file still counts as read: inserting nothing sets a fail state on buffer, not on in, so
// the empty text goes on to the JSON parsers.
bool ReadWhole(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

const char* ArrayKeyOf(std::string_view name) {
    for (const TableFile& t : TABLE_FILES) {
        if (t.name == name) return t.arrayKey;
    }
    return "";
}

template <class Table, class Record>
void LoadTable(const std::string& folder, LoadedTable<Record>& out, ProblemList& problems) {
    const std::string name(Table::FILE_NAME);
    // Set before the read, since the messages below need the name even when the file is missing.
    out.file = name + ".json";
    const std::string path = folder + "/" + out.file;
    std::string text;
    if (!ReadWhole(path, text)) {
        problems.Add(out.file, {}, {}, "missing or unreadable (looked for " + path + ")");
        return;
    }
    // Unknown members first: the game's parser would pass over them in silence.
    try {
        nlohmann::json document = nlohmann::json::parse(text);
        // The shape pointer is used without a null test, so each table loaded here needs an entry
        // under its name in Shapes() in MemberSchema.cpp.
        CheckMembers(document, out.file, ArrayKeyOf(name), *RecordShapeOf(name), "id", problems);
    } catch (const nlohmann::json::exception&) {
        // The parser below reports it with its position.
    }
    auto parsed = Table::Parse(text, out.file);
    if (!parsed.ok()) {
        problems.AddText(parsed.error);
        return;
    }
    out.records = std::move(parsed.table->GetItem());
    // Set before the identifiers are looked at: a table with empty or repeated ones still counts
    // as loaded.
    out.loaded = true;
    // Every repeated identifier, not just the first: the game stops at the first one it meets.
    std::unordered_map<std::string, size_t> first;
    for (size_t i = 0; i < out.records.size(); ++i) {
        const std::string& id = out.records[i].id;
        if (id.empty()) {
            problems.Add(out.file, out.Describe(i), "id", "empty identifier");
            continue;
        }
        // try_emplace keeps the stored index, so with the identifiers A, B, A, A records 2 and 3
        // are both reported against record 0.
        auto [it, inserted] = first.try_emplace(id, i);
        if (!inserted) {
            problems.Add(out.file, out.Describe(i), "id",
                         "identifier already used by record " + std::to_string(it->second));
        }
    }
    // The index holds positions in records, so it is built after the move.
    out.BuildIndex();
}

}  // namespace

ContentTables ContentTables::Load(const std::string& folder, ProblemList& problems) {
    ContentTables t;
    LoadTable<game::ItemData>(folder, t.item, problems);
    LoadTable<game::SpecialItemData>(folder, t.specialItem, problems);
    LoadTable<game::EndingData>(folder, t.ending, problems);
    LoadTable<game::SystemData>(folder, t.system, problems);
    LoadTable<game::DialogueData>(folder, t.dialogue, problems);
    LoadTable<game::CutSceneDialogueData>(folder, t.cutSceneDialogue, problems);
    LoadTable<game::CutSceneData>(folder, t.cutScene, problems);
    LoadTable<game::NpcData>(folder, t.npc, problems);
    LoadTable<game::QuestData>(folder, t.quest, problems);
    LoadTable<game::ItemSupplierData>(folder, t.itemSupplier, problems);
    LoadTable<game::SavePointUpgradeData>(folder, t.savePointUpgrade, problems);
    LoadTable<game::AchievementData>(folder, t.achievement, problems);
    LoadTable<game::HiddenStoryNpcData>(folder, t.hiddenStoryNpc, problems);
    return t;
}

}  // namespace content
