#pragma once
// The one reading routine behind every table's Parse: JSON text -> table with its records' indexes
// built, or a message. Every exception of the JSON library and of the field readers stops here.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IGameItem.h"
#include "game/data/JsonFields.h"
#include "game/data/ParsedTable.h"

namespace game {

// The parser's own message without the library's "[json.exception.parse_error.101] " tag.
std::string JsonErrorText(const nlohmann::json::exception& e);

// Reads `text` as { arrayKey: [ record, ... ] } into the member `array` of a Table. Each record is read
// with the ReadValue for Record (declared by the table's source before this is instantiated); `idKey`
// names the member that identifies a record in messages. A missing array member gives an empty table.
template <class Table, class Record>
ParsedTable<Table> ParseTable(std::string_view text, std::string_view tableName, const char* arrayKey,
                              const char* idKey, std::vector<Record> Table::*array) {
    ParsedTable<Table> result;
    const std::string prefix = std::string(tableName) + ": ";
    try {
        nlohmann::json document = nlohmann::json::parse(text.begin(), text.end());
        if (!document.is_object()) {
            result.error = prefix + "expected an object holding the array \"" + arrayKey + "\", found " +
                           document.type_name();
            return result;
        }
        Table table;
        auto list = document.find(arrayKey);
        if (list != document.end() && !list->is_null()) {
            if (!list->is_array()) {
                result.error = prefix + arrayKey + ": expected an array, found " + list->type_name();
                return result;
            }
            std::vector<Record>& records = table.*array;
            records.reserve(list->size());
            for (std::size_t i = 0; i < list->size(); ++i) {
                const nlohmann::json& element = (*list)[i];
                records.emplace_back();
                try {
                    ReadValue(element, records.back());
                } catch (const FieldError& e) {
                    std::string id;
                    if (element.is_object()) {
                        auto idMember = element.find(idKey);
                        if (idMember != element.end() && idMember->is_string())
                            id = idMember->get<std::string>();
                    }
                    result.error = prefix + DescribeRecord(static_cast<int>(i), id) + ": " +
                                   (e.path.empty() ? "" : e.path + ": ") + e.problem;
                    return result;
                }
            }
        }
        std::string problem = table.ItemArrayToDictionary();
        if (!problem.empty()) {
            result.error = prefix + problem;
            return result;
        }
        result.table = std::move(table);
    } catch (const nlohmann::json::exception& e) {
        result.error = prefix + "not valid JSON: " + JsonErrorText(e);
    }
    return result;
}

}  // namespace game
