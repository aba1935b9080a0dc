#pragma once
// Copying JSON members into content records, for the table parsers only. A member the data leaves out
// (or sets to null) keeps the field's empty value; a member of the wrong type throws FieldError, which
// ParseTable turns into a message, so nothing thrown here leaves a table's Parse.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Thrown while a record is read; the path grows as it unwinds through nested records and lists.
struct FieldError {
    std::string path;     // e.g. npcPortraitArrays[1].likeLevel
    std::string problem;  // e.g. expected an integer, found string

    void WithinMember(std::string_view name);
    void WithinIndex(std::size_t index);
};

[[noreturn]] void ThrowFieldError(std::string problem);
// Throws unless the value is a JSON object (a record).
void RequireObject(const nlohmann::json& value);

// Scalars. Integers must fit 32 bits (an integral number written as 2.0 is accepted); floats take any
// number in range.
void ReadValue(const nlohmann::json& value, int& out);
void ReadValue(const nlohmann::json& value, float& out);
void ReadValue(const nlohmann::json& value, bool& out);
void ReadValue(const nlohmann::json& value, std::string& out);

// Lists: every element is read with the ReadValue of its type (records bring their own, found by ADL).
template <class T>
void ReadValue(const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array()) ThrowFieldError(std::string("expected an array, found ") + value.type_name());
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        out.emplace_back();
        try {
            ReadValue(value[i], out.back());
        } catch (FieldError& e) {
            e.WithinIndex(i);
            throw;
        }
    }
}

// The member `name` of a record object, when present and not null.
template <class T>
void Member(const nlohmann::json& record, const char* name, T& out) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return;
    try {
        ReadValue(*it, out);
    } catch (FieldError& e) {
        e.WithinMember(name);
        throw;
    }
}

}  // namespace game
