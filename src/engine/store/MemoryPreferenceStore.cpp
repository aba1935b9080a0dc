/*
 * Keeps preferences in a sorted map from name to either an int or a string. A setter replaces the
 * old value, type included, and a getter returns the default when the name is missing or holds the
 * other type. Nothing here can report failure: every status returned is Ok.
 */
#include "engine/store/MemoryPreferenceStore.h"

namespace engine {

StoreStatus MemoryPreferenceStore::SetInt(std::string_view name, int value) {
    values_.insert_or_assign(std::string(name), value);
    return StoreStatus::Ok();
}

StoreStatus MemoryPreferenceStore::SetString(std::string_view name, std::string_view value) {
    values_.insert_or_assign(std::string(name), std::string(value));
    return StoreStatus::Ok();
}

int MemoryPreferenceStore::GetInt(std::string_view name, int defaultValue) const {
    auto it = values_.find(name);
    if (it == values_.end()) return defaultValue;
    // No conversion: "12" stored by SetString reads here as the default, not as 12.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view name, std::string_view defaultValue) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool MemoryPreferenceStore::HasKey(std::string_view name) const {
    // True for either type, so GetInt may still return its default for a name found here.
    return values_.find(name) != values_.end();
}

StoreStatus MemoryPreferenceStore::DeleteKey(std::string_view name) {
    auto it = values_.find(name);
    // Deleting a missing name succeeds and changes nothing.
    if (it != values_.end()) values_.erase(it);
    return StoreStatus::Ok();
}

StoreStatus MemoryPreferenceStore::DeleteAll() {
    values_.clear();
    return StoreStatus::Ok();
}

StoreStatus MemoryPreferenceStore::Flush() {
    return StoreStatus::Ok();
}

std::vector<std::string> MemoryPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // Names come out in ascending order, the map's own, as copies.
    for (const auto& [name, value] : values_) keys.push_back(name);
    return keys;
}

}  // namespace engine
