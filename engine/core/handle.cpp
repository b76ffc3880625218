#include "engine/core/handle.h"

namespace eng {

HandleTable& HandleTable::get() {
    static HandleTable table;
    return table;
}

HandleId HandleTable::issue(Object* o) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // Slot 0 stays unused so that a zeroed id can never resolve.
        if (slots_.empty()) slots_.emplace_back();
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.object = o;
    if (++s.generation == 0) s.generation = 1;
    ++live_;
    return {index, s.generation};
}

void HandleTable::release(HandleId id) {
    if (!resolve(id)) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    // Bump now so that every outstanding handle goes stale at once.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
    --live_;
}

}  // namespace eng
