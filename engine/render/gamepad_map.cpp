#include "engine/render/gamepad_map.h"

namespace eng {

void HeldKeys::update(Input& input, const std::vector<Key>& held) {
    std::array<bool, static_cast<size_t>(Key::Count)> now{};
    for (Key k : held) now[static_cast<size_t>(k)] = true;
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] == held_[i]) continue;
        now[i] ? input.pressKey(static_cast<Key>(i)) : input.releaseKey(static_cast<Key>(i));
    }
    held_ = now;
}

}  // namespace eng
