#pragma once
// Which keys and pad inputs do what: the devices' keys translated into the keys the game reads.
// A control is one thing a player does (drive forward, get in or out) and the key the game reads
// for it; the player may give it other keys and pad inputs. A device key bound to a control
// presses that control's key; a key that some control reads by default but that was given away
// presses nothing; any other key reaches the game as it is. The menus' keys (Escape, Tab, Enter,
// the Shifts and the F keys) and pad inputs (B, Start, Back; A is Enter besides its control) are
// kept whatever the bindings say.
//
// Devices report here (the desktop's input, the scripts' key commands), and only changes reach
// the input model, so two devices holding one control's key hold it once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/input.h"
#include "engine/render/gamepad_map.h"

namespace eng {

enum class PadInput : uint8_t {
    A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight,
    StickUp, StickDown, StickLeft, StickRight, LeftTrigger, RightTrigger,
    Count
};

// "dpad_up", "right_trigger"; nullopt for an unknown name.
std::optional<PadInput> padInputFromName(std::string_view name);
std::string_view padInputName(PadInput p);
// As players read them: "W", "Up", "Left Shift"; "D-pad up", "Right trigger".
std::string keyLabel(Key k);
std::string_view padInputLabel(PadInput p);

// The pad inputs a pad holds now (sticks and triggers past their dead zones).
std::vector<PadInput> padInputs(const PadState& pad);

struct Control {
    std::string id;              // its name in the settings file
    std::string label;           // its name as the player reads it
    Key key;                     // the key the game reads for it
    std::vector<Key> keys;       // device keys that press it, at most KeyBindings::kKeySlots
    std::vector<PadInput> pad;   // pad inputs that press it
    bool operator==(const Control&) const = default;
};

class KeyBindings {
public:
    static constexpr size_t kKeySlots = 2;

    // The controls with their default keys, before anything is bound.
    void define(std::vector<Control> defaults);
    const std::vector<Control>& controls() const { return controls_; }
    const std::vector<Control>& defaults() const { return defaults_; }

    static bool reserved(Key k);
    static bool reserved(PadInput p);
    // What is wrong with these bindings (a kept key bound, a key or pad input on two controls, too
    // many keys, not the defined controls); nullopt when they can be used.
    std::optional<std::string> problem(const std::vector<Control>& controls) const;
    // The control that key k presses, or null.
    const Control* holder(Key k) const;

    // Every control's keys at once; false, changing nothing, when problem() has something to say.
    bool set(std::vector<Control> controls);
    // Key slot `slot` of control `index` becomes k; k leaves the control's other slot if it was
    // there (the two swap). False, changing nothing, when k is kept or another control has it.
    bool bind(size_t index, size_t slot, Key k);
    void reset() { set(defaults_); }
    // Moves with every change of the bindings, so that their owner knows when to save them.
    uint64_t revision() const { return revision_; }

    // ---- devices
    void press(Key device, Input& input);
    void release(Key device, Input& input);
    void tap(Key device, Input& input);  // down in the next frame, up in the one after
    // After the frame's events: what the pads hold, as keys and as proportional axes.
    void pads(const std::vector<PadState>& pads, Input& input);

    // Until then the next device key pressed is taken, not passed to the game (to rebind it).
    void capture(bool on);
    bool capturing() const { return capturing_; }
    std::optional<Key> takeCaptured() { return std::exchange(captured_, std::nullopt); }

private:
    std::vector<Key> gameKeys(Key device) const;
    std::vector<Key> gameKeys(PadInput p) const;
    bool readByDefault(Key k) const;
    bool onItsOwnControl(PadInput p) const;
    bool take(Key device);
    void sync(Input& input);

    std::vector<Control> defaults_, controls_;
    uint64_t revision_ = 0;
    std::array<bool, static_cast<size_t>(Key::Count)> deviceKeys_{};  // held on the keyboard
    std::vector<PadInput> padInputs_;                                 // held on any pad
    HeldKeys held_;                                                   // what the game was told
    bool capturing_ = false;
    std::optional<Key> captured_;
};

}  // namespace eng
