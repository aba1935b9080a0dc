#include "engine/core/HandleSlots.h"

namespace engine {

std::vector<uint32_t> HandleSlots::generations_;
std::vector<uint32_t> HandleSlots::free_;

HandleId HandleSlots::Take() {
    if (free_.empty()) {
        generations_.push_back(1);
        return {uint32_t(generations_.size() - 1), 1};
    }
    const uint32_t slot = free_.back();
    free_.pop_back();
    return {slot, generations_[slot]};
}

void HandleSlots::Release(HandleId& id) {
    if (!Live(id)) {
        id = {};
        return;
    }
    // The next holder's generation; 0 is skipped on wrap-around, it is the empty id's.
    uint32_t& g = generations_[id.slot];
    if (++g == 0) g = 1;
    free_.push_back(id.slot);
    id = {};
}

}  // namespace engine
