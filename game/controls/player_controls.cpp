/*
 * Builds the list of rebindable controls afresh at each call and returns it by value, so a
 * caller's changes never reach the defaults.
 */
#include "game/controls/player_controls.h"

namespace game {

std::vector<eng::Control> playerControls() {
    using eng::Key;
    using P = eng::PadInput;
    // No key or pad input stands in two entries; a new default must keep to that.
    return {
        {"forward", "Forward, throttle", Key::W, {Key::W, Key::Up}, {P::DpadUp, P::StickUp, P::RightTrigger}},
        {"back", "Back, brake", Key::S, {Key::S, Key::Down}, {P::DpadDown, P::StickDown, P::LeftTrigger}},
        {"left", "Left", Key::A, {Key::A, Key::Left}, {P::DpadLeft, P::StickLeft}},
        {"right", "Right", Key::D, {Key::D, Key::Right}, {P::DpadRight, P::StickRight}},
        {"handbrake", "Handbrake", Key::Space, {Key::Space}, {P::A}},
        {"door", "Get in or out", Key::E, {Key::E}, {P::X}},
        {"implement", "Raise or lower the implement", Key::Q, {Key::Q}, {P::Y}},
    };
}

}  // namespace game
