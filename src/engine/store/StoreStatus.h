#pragma once
// The outcome of a preference store operation: ok, or a message naming the store file and the fault.
#include <string>
#include <utility>

namespace engine {

struct StoreStatus {
    std::string error;  // empty when the operation succeeded

    bool ok() const { return error.empty(); }
    static StoreStatus Ok() { return {}; }
    static StoreStatus Fail(std::string message) { return {std::move(message)}; }
};

}  // namespace engine
