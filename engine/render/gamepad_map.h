#pragma once
// Gamepads as keys: the driving and walking packages and the menus read keys, so a pad's sticks,
// triggers and buttons are mapped onto the keys a player would press for the same thing.
//
//   left stick, d-pad   arrows (steer, drive, walk)     right trigger  Up (throttle)
//   left trigger        Down (brake, reverse)           A              Space (handbrake) and Enter
//   X                   E (door: get in and out)        Y              Q (implement)
//   B, Start            Escape (back, pause)            Back           Tab (next button in a menu)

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

// The keys a pad holds down, each once.
std::vector<Key> padKeys(const PadState& pad);

// A pad's proportional controls past their dead zones, each rescaled so that it still runs from
// 0 at the zone's edge to full at full travel; of several pads, the one pushed furthest counts.
void padAxes(Input& input, const std::vector<const PadState*>& pads);

// Keeps the keys that devices hold, and queues into the input model only what changed.
class HeldKeys {
public:
    void update(Input& input, const std::vector<Key>& held);

private:
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
};

}  // namespace eng
