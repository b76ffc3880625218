/*
 * Keeps per-frame key state by replaying queued events against the held flags in beginFrame, and
 * maps keys to names and back through a table that shares the enum's order.
 */
#include "engine/core/input.h"

#include <string>

namespace eng {

namespace {
// Indexed by Key's numeric value, so a new key needs its name at the same position; the assert
// below checks the count, not the order.
constexpr std::string_view kNames[] = {
    "escape", "space", "enter", "tab", "backspace", "lshift", "rshift", "lctrl",
    "up", "down", "left", "right",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
static_assert(std::size(kNames) == static_cast<size_t>(Key::Count));
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    if (name == "back") return Key::Escape;
    return std::nullopt;
}

std::string_view keyName(Key k) { return kNames[static_cast<size_t>(k)]; }

void Input::tapKey(Key k) {
    queue_.push_back({k, true});
    later_.push_back({k, false});
}

void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    for (const Event& e : queue_) {
        size_t i = index(e.key);
        // Compared with held_, so a repeated press raises no second down flag. A press and release
        // in one queue raise both flags.
        if (e.down && !held_[i]) down_[i] = true;
        if (!e.down && held_[i]) up_[i] = true;
        held_[i] = e.down;
    }
    // A tap's release waits one frame so that the key is seen held in between.
    queue_.swap(later_);
    later_.clear();
}

}  // namespace eng
