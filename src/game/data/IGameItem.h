#pragma once
// The common face of every content table: one array of records of type T, read from one JSON file.
#include <string>
#include <vector>

namespace game {

// How a record is named in a message: `record 2 "NPC_3"`, or `record 2` when it has no identifier.
std::string DescribeRecord(int index, const std::string& id);

template <class T>
class IGameItem {
  public:
    virtual ~IGameItem() = default;
    // Identifier of the record at index i; empty when i is out of range.
    virtual std::string GetId(int i) const = 0;
    // The whole array, in file order.
    virtual const std::vector<T>& GetItem() const = 0;
    virtual std::vector<T>& GetItem() = 0;

    // Builds every record's own indexes, in array order. Stops at the first record that fails and
    // returns what went wrong with that record named; empty when all were built.
    std::string ItemArrayToDictionary();

  protected:
    IGameItem() = default;
    IGameItem(const IGameItem&) = default;
    IGameItem(IGameItem&&) = default;
    IGameItem& operator=(const IGameItem&) = default;
    IGameItem& operator=(IGameItem&&) = default;
};

template <class T>
std::string IGameItem<T>::ItemArrayToDictionary() {
    std::vector<T>& records = GetItem();
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        std::string problem = records[i].ArrayToDictionary();
        if (!problem.empty()) return DescribeRecord(i, GetId(i)) + ": " + problem;
    }
    return {};
}

}  // namespace game
