#pragma once
// The keyboard's way to the HUD's buttons that have no key of their own: E gets in or out of the
// tractor, Q raises or lowers the implement, R puts the tractor back at its last checkpoint, and
// Escape pauses, or goes back from the dialog the pause opened. A key presses the first of its
// buttons that a player could click now (shown and interactable), through the button's own
// bindings, so the key does exactly what the click does and nothing while the button is hidden.
// Under any other dialog they press nothing behind it.
//
// W and Up (which the pad's right trigger holds too) hold the shown throttle pedal down for as long
// as either is held, through its pointer-down and pointer-up bindings: the engine sounds with the
// keys as it does with the pedal.

#include <vector>

#include "engine/ui/button.h"

class KeyboardShortcuts : public eng::Behaviour {
    ENG_COMPONENT(KeyboardShortcuts)
public:
    std::vector<eng::Ref<eng::Button>> door;       // E: the door button (getting in, getting out)
    std::vector<eng::Ref<eng::Button>> implement;  // Q: the implement's up and down buttons
    std::vector<eng::Ref<eng::Button>> reset;      // R: the reset button
    std::vector<eng::Ref<eng::Button>> pause;      // Escape, with no dialog open: the pause button
    std::vector<eng::Ref<eng::Button>> back;       // Escape first: the paused dialogs' ways back
    std::vector<eng::Ref<eng::Button>> throttle;   // W, Up: each control scheme's throttle pedal

    void onUpdate() override;
    void onDisable() override;

private:
    void holdThrottle(bool want);
    eng::Ref<eng::Button> held_;  // the pedal the keys hold down
};
