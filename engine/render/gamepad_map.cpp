/*
 * Maps a pad's state to the keys it holds, then turns successive sets of held keys into presses
 * and releases. padKeys looks at one moment only; HeldKeys carries the memory between updates.
 */
#include "engine/render/gamepad_map.h"

#include <algorithm>

namespace eng {

namespace {
constexpr float kStickDeadZone = 0.35f;   // resting sticks drift; a push is past a third
constexpr float kTriggerDeadZone = 0.2f;
}  // namespace

std::vector<Key> padKeys(const PadState& pad) {
    std::vector<Key> keys;
    const auto hold = [&](bool on, Key k) {
        if (on && std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    };
    hold(pad[PadButton::DpadUp] || pad.leftStick.y < -kStickDeadZone || pad.rightTrigger > kTriggerDeadZone, Key::Up);
    hold(pad[PadButton::DpadDown] || pad.leftStick.y > kStickDeadZone || pad.leftTrigger > kTriggerDeadZone, Key::Down);
    hold(pad[PadButton::DpadLeft] || pad.leftStick.x < -kStickDeadZone, Key::Left);
    hold(pad[PadButton::DpadRight] || pad.leftStick.x > kStickDeadZone, Key::Right);
    hold(pad[PadButton::A], Key::Space);
    hold(pad[PadButton::A], Key::Enter);  // presses the focused button in menus
    hold(pad[PadButton::X], Key::E);
    hold(pad[PadButton::Y], Key::Q);
    hold(pad[PadButton::B] || pad[PadButton::Start], Key::Escape);
    hold(pad[PadButton::Back], Key::Tab);
    return keys;
}

// `held` is the full set, not a change: after {Up}, passing {Up, Space} presses only Space, and an
// empty list releases whatever is still held. Duplicates in the list collapse in `now`.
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
