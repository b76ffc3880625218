#include "engine/render/gamepad_map.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kStickDeadZone = 0.35f;   // resting sticks drift; a push is past a third
constexpr float kTriggerDeadZone = 0.2f;
// Proportional driving reads further in than the keys do: a gentle push steers a little.
constexpr float kStickAxisDeadZone = 0.12f;
constexpr float kTriggerAxisDeadZone = 0.05f;

float outside(float v, float zone) {
    const float m = std::abs(v);
    return m <= zone ? 0.0f : std::copysign(std::min(1.0f, (m - zone) / (1 - zone)), v);
}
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

void padAxes(Input& input, const std::vector<const PadState*>& pads) {
    std::array<float, static_cast<size_t>(Axis::Count)> v{};
    const auto furthest = [&](Axis a, float x) {
        float& now = v[static_cast<size_t>(a)];
        if (std::abs(x) > std::abs(now)) now = x;
    };
    for (const PadState* p : pads) {
        furthest(Axis::LeftStickX, outside(p->leftStick.x, kStickAxisDeadZone));
        furthest(Axis::LeftStickY, outside(p->leftStick.y, kStickAxisDeadZone));
        furthest(Axis::LeftTrigger, outside(p->leftTrigger, kTriggerAxisDeadZone));
        furthest(Axis::RightTrigger, outside(p->rightTrigger, kTriggerAxisDeadZone));
    }
    for (size_t i = 0; i < v.size(); ++i) input.setAxis(static_cast<Axis>(i), v[i]);
}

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
