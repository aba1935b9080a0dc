#pragma once
// The member names every record kind may carry in a table file. The game's readers skip members they do
// not know (a left-out member takes its empty value), so a misspelt "spriteFilename" would load as "no
// picture" without a word; the content check compares every member of the file against these names.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/content/Problem.h"

namespace content {

struct RecordShape;

struct MemberShape {
    const char* name;
    const RecordShape* record = nullptr;  // nested record (or list of them); null for values and value lists
};

struct RecordShape {
    std::vector<MemberShape> members;
    const MemberShape* Find(const std::string& name) const;
};

// The shape of a table's records by the table's file name ("npc"); null for an unknown table.
const RecordShape* RecordShapeOf(const std::string& tableName);

// Reports, as problems of `file`, every member of `document` (the whole table file) that its shape does
// not name: top-level members other than `arrayKey`, and members of records and nested records.
void CheckMembers(const nlohmann::json& document, const std::string& file, const char* arrayKey,
                  const RecordShape& shape, const std::string& idKey, ProblemList& problems);

}  // namespace content
