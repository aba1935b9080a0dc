#pragma once
// A dictionary that remembers the order entries were added in. Content indexes rely on that order (the
// level-keyed choice walks entries as the data listed them), and a repeated key must be refused rather
// than overwrite, so content faults surface at load time.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class Dictionary {
  public:
    using Entry = std::pair<K, V>;

    // Adds a copy of `value` under `key`. False, leaving the dictionary unchanged, when the key is present.
    bool Add(const K& key, V value);
    // The value under `key`; null when absent. Valid until the dictionary changes.
    const V* Find(const K& key) const;
    bool ContainsKey(const K& key) const { return positions_.count(key) != 0; }
    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear();

    // Entries in the order they were added.
    const std::vector<Entry>& Entries() const { return entries_; }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> positions_;  // key -> index in entries_, so copies stay valid
};

template <class K, class V>
bool Dictionary<K, V>::Add(const K& key, V value) {
    auto [it, inserted] = positions_.try_emplace(key, entries_.size());
    if (!inserted) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
}

template <class K, class V>
const V* Dictionary<K, V>::Find(const K& key) const {
    auto it = positions_.find(key);
    return it == positions_.end() ? nullptr : &entries_[it->second].second;
}

template <class K, class V>
void Dictionary<K, V>::Clear() {
    entries_.clear();
    positions_.clear();
}

}  // namespace game
