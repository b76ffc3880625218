#pragma once
// A gamepad's state as the desktop reads it, and the keys devices hold. The driving and walking
// packages and the menus read keys, so a pad's sticks, triggers and buttons press the keys of
// the controls they are bound to (engine/render/key_bindings.h).

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/input.h"

namespace eng {

enum class PadButton : uint8_t { A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

struct PadState {
    std::array<bool, static_cast<size_t>(PadButton::Count)> buttons{};
    glm::vec2 leftStick{0.0f};  // -1 to 1, +Y down as pads report it
    float leftTrigger = 0.0f;   // 0 to 1
    float rightTrigger = 0.0f;
    bool& operator[](PadButton b) { return buttons[static_cast<size_t>(b)]; }
    bool operator[](PadButton b) const { return buttons[static_cast<size_t>(b)]; }
};

// A pad's proportional controls past their dead zones, each rescaled so that it still runs from
// 0 at the zone's edge to full at full travel; of several pads, the one pushed furthest counts.
void padAxes(Input& input, const std::vector<const PadState*>& pads);

// Keeps the keys that devices hold, and queues into the input model only what changed.
class HeldKeys {
public:
    void update(Input& input, const std::vector<Key>& held);
    bool holds(Key k) const { return held_[static_cast<size_t>(k)]; }

private:
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
};

}  // namespace eng
