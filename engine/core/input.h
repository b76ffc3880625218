#pragma once
// The input model the game reads: keys that went down or up this frame, keys held, the pointer, and
// the proportional axes of gamepads. Devices (or scripts) queue key events; they take effect at the
// input step of the next frame. Axes hold what the devices last reported.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

enum class Key : uint8_t {
    Escape,  // also the device back key
    Space, Enter, Tab, Backspace, LeftShift, RightShift, LeftCtrl,
    Up, Down, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// A gamepad's proportional controls: sticks -1 to 1 (+Y down, as pads report it), triggers 0 to 1.
enum class Axis : uint8_t { LeftStickX, LeftStickY, LeftTrigger, RightTrigger, Count };

// Lower-case names ("escape", "space", "w", "f3"); nullopt for an unknown name.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key k);

class Input {
public:
    bool key(Key k) const { return held_[index(k)]; }
    bool keyDown(Key k) const { return down_[index(k)]; }
    bool keyUp(Key k) const { return up_[index(k)]; }

    // Queued for the next frame's input step.
    void pressKey(Key k) { queue_.push_back({k, true}); }
    void releaseKey(Key k) { queue_.push_back({k, false}); }
    // Down in the next frame, up in the one after: a tap.
    void tapKey(Key k);

    // 0 at rest, and past a device's dead zone only.
    float axis(Axis a) const { return axes_[static_cast<size_t>(a)]; }
    void setAxis(Axis a, float value) { axes_[static_cast<size_t>(a)] = value; }

    glm::vec2 pointer() const { return pointer_; }
    void setPointer(glm::vec2 p) { pointer_ = p; }

    // The engine's input step: applies what was queued.
    void beginFrame();

private:
    struct Event {
        Key key;
        bool down;
    };
    static size_t index(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    std::vector<Event> queue_, later_;
    std::array<float, static_cast<size_t>(Axis::Count)> axes_{};
    glm::vec2 pointer_{0};
};

}  // namespace eng
