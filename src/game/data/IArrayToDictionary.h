#pragma once
// What every content record does after its table is read: build its own indexes over its nested lists.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/Dictionary.h"

namespace game {

class IArrayToDictionary {
  public:
    virtual ~IArrayToDictionary() = default;
    // Rebuilds every index of the record from scratch, in data order. Returns what went wrong (a key
    // repeated within one list), empty when every index was built.
    virtual std::string ArrayToDictionary() = 0;

  protected:
    IArrayToDictionary() = default;
    IArrayToDictionary(const IArrayToDictionary&) = default;
    IArrayToDictionary(IArrayToDictionary&&) = default;
    IArrayToDictionary& operator=(const IArrayToDictionary&) = default;
    IArrayToDictionary& operator=(IArrayToDictionary&&) = default;
};

// How a key reads in a message: likeLevel 3, itemId "FISH".
inline std::string DescribeKey(std::string_view keyName, int key) {
    return std::string(keyName) + " " + std::to_string(key);
}
inline std::string DescribeKey(std::string_view keyName, const std::string& key) {
    return std::string(keyName) + " \"" + key + "\"";
}

// Clears `index` and fills it from `list` in order, keyed by the member `key`. On a repeated key it stops
// and returns e.g. `npcPortraitArrays: likeLevel 2 appears twice`; empty on success.
template <class K, class V>
std::string BuildIndex(const std::vector<V>& list, K V::*key, Dictionary<K, V>& index,
                       std::string_view listName, std::string_view keyName) {
    index.Clear();
    for (const V& entry : list) {
        if (!index.Add(entry.*key, entry)) {
            return std::string(listName) + ": " + DescribeKey(keyName, entry.*key) + " appears twice";
        }
    }
    return {};
}

}  // namespace game
