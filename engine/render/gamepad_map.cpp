/*
 * Folds the state of several pads into one value per axis and turns a list of held keys into
 * presses and releases; only HeldKeys remembers anything from one call to the next.
 */
#include "engine/render/gamepad_map.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Proportional driving reads further in than the keys do: a gentle push steers a little.
constexpr float kStickAxisDeadZone = 0.12f;
constexpr float kTriggerAxisDeadZone = 0.05f;

// Keeps the sign and rescales what lies past the zone: with a zone of 0.12, -0.56 gives -(0.44 /
// 0.88) = -0.5.
float outside(float v, float zone) {
    const float m = std::abs(v);
    return m <= zone ? 0.0f : std::copysign(std::min(1.0f, (m - zone) / (1 - zone)), v);
}
}  // namespace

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
    // Axes that no pad moves are set to 0 as well, so a stick let go leaves nothing behind.
    for (size_t i = 0; i < v.size(); ++i) input.setAxis(static_cast<Axis>(i), v[i]);
}

void HeldKeys::update(Input& input, const std::vector<Key>& held) {
    std::array<bool, static_cast<size_t>(Key::Count)> now{};
    // A key listed twice counts once, and is released only when it has left the list altogether.
    for (Key k : held) now[static_cast<size_t>(k)] = true;
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] == held_[i]) continue;
        now[i] ? input.pressKey(static_cast<Key>(i)) : input.releaseKey(static_cast<Key>(i));
    }
    held_ = now;
}

}  // namespace eng
