#pragma once
// A preference store that lives only as long as the object: tests and headless runs that must leave no
// file behind. Same rules as the file store; Flush has nothing to make durable and always succeeds.
#include <map>
#include <string>
#include <variant>

#include "engine/store/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore : public PreferenceStore {
  public:
    static constexpr const char* PATH = ":memory:";  // the path OpenPreferenceStore maps to this store

    StoreStatus SetInt(std::string_view name, int value) override;
    StoreStatus SetString(std::string_view name, std::string_view value) override;
    int GetInt(std::string_view name, int defaultValue) const override;
    std::string GetString(std::string_view name, std::string_view defaultValue) const override;
    bool HasKey(std::string_view name) const override;
    StoreStatus DeleteKey(std::string_view name) override;
    StoreStatus DeleteAll() override;
    StoreStatus Flush() override;
    std::vector<std::string> Keys() const override;

  private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace engine
