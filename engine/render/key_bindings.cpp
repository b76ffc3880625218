/*
 * Device keys and pad inputs are translated here into the keys the game reads, under bindings the
 * player can change. define() must come first: problem() and onItsOwnControl() walk defaults_ and
 * controls_ side by side by index, and set() keeps the two lists in step. press(), release() and
 * pads() record what the devices hold; sync() then works out the whole set of game keys afresh and
 * hands it to held_. A tap bypasses that record, and a capture takes the next key before either
 * path sees it.
 */
#include "engine/render/key_bindings.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

// Indexed by PadInput's value, so the order must follow the enum; the asserts below check only the
// count.
constexpr std::string_view kPadNames[] = {
    "a", "b", "x", "y", "back", "start", "dpad_up", "dpad_down", "dpad_left", "dpad_right",
    "stick_up", "stick_down", "stick_left", "stick_right", "left_trigger", "right_trigger",
};
constexpr std::string_view kPadLabels[] = {
    "A", "B", "X", "Y", "Back", "Start", "D-pad up", "D-pad down", "D-pad left", "D-pad right",
    "Left stick up", "Left stick down", "Left stick left", "Left stick right", "Left trigger", "Right trigger",
};
static_assert(std::size(kPadNames) == static_cast<size_t>(PadInput::Count));
static_assert(std::size(kPadLabels) == static_cast<size_t>(PadInput::Count));

constexpr float kStickDeadZone = 0.35f;  // resting sticks drift; a push is past a third
constexpr float kTriggerDeadZone = 0.2f;

template <class T>
bool has(const std::vector<T>& v, T x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

template <class T>
void addOnce(std::vector<T>& v, T x) {
    if (!has(v, x)) v.push_back(x);
}

// The menus' own pad inputs, whatever the bindings say.
std::optional<Key> menuKey(PadInput p) {
    switch (p) {
        case PadInput::A: return Key::Enter;  // presses the focused button
        case PadInput::B:
        case PadInput::Start: return Key::Escape;
        case PadInput::Back: return Key::Tab;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<PadInput> padInputFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kPadNames); ++i)
        if (kPadNames[i] == name) return static_cast<PadInput>(i);
    return std::nullopt;
}

std::string_view padInputName(PadInput p) { return kPadNames[static_cast<size_t>(p)]; }
std::string_view padInputLabel(PadInput p) { return kPadLabels[static_cast<size_t>(p)]; }

std::string keyLabel(Key k) {
    switch (k) {
        case Key::LeftShift: return "Left Shift";
        case Key::RightShift: return "Right Shift";
        case Key::LeftCtrl: return "Left Ctrl";
        default: break;
    }
    std::string s(keyName(k));  // lower case: "w", "space", "f3"
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::vector<PadInput> padInputs(const PadState& pad) {
    std::vector<PadInput> on;
    // The cast needs PadButton to list its buttons in the order PadInput starts with.
    for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b)
        if (pad.buttons[b]) on.push_back(static_cast<PadInput>(b));  // the buttons come first, in order
    const auto hold = [&](bool pushed, PadInput p) {
        if (pushed) on.push_back(p);
    };
    // Each direction is tested alone, so x 0.5 with y -0.5 gives both StickUp and StickRight.
    // Negative y is up.
    hold(pad.leftStick.y < -kStickDeadZone, PadInput::StickUp);
    hold(pad.leftStick.y > kStickDeadZone, PadInput::StickDown);
    hold(pad.leftStick.x < -kStickDeadZone, PadInput::StickLeft);
    hold(pad.leftStick.x > kStickDeadZone, PadInput::StickRight);
    hold(pad.leftTrigger > kTriggerDeadZone, PadInput::LeftTrigger);
    hold(pad.rightTrigger > kTriggerDeadZone, PadInput::RightTrigger);
    return on;
}

void KeyBindings::define(std::vector<Control> defaults) {
    defaults_ = std::move(defaults);
    controls_ = defaults_;
    ++revision_;
}

bool KeyBindings::reserved(Key k) {
    return k == Key::Escape || k == Key::Tab || k == Key::Enter || k == Key::LeftShift || k == Key::RightShift ||
           (k >= Key::F1 && k <= Key::F12);
}

bool KeyBindings::reserved(PadInput p) { return p == PadInput::B || p == PadInput::Start || p == PadInput::Back; }

// Stops at the first problem found. keys and pads gather over all the controls, so a key listed
// twice within one control is refused as well.
std::optional<std::string> KeyBindings::problem(const std::vector<Control>& controls) const {
    // Checked first, since the loop indexes defaults_ with the same i.
    if (controls.size() != defaults_.size()) return "not the game's controls";
    std::vector<Key> keys;
    std::vector<PadInput> pads;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (c.id != defaults_[i].id || c.key != defaults_[i].key) return "not the game's controls";
        if (c.keys.size() > kKeySlots) return c.id + " has more than " + std::to_string(kKeySlots) + " keys";
        for (Key k : c.keys) {
            if (reserved(k)) return std::string(keyName(k)) + " is kept for the menus";
            if (has(keys, k)) return std::string(keyName(k)) + " is on two controls";
            keys.push_back(k);
        }
        for (PadInput p : c.pad) {
            if (reserved(p)) return std::string(padInputName(p)) + " is kept for the menus";
            if (has(pads, p)) return std::string(padInputName(p)) + " is on two controls";
            pads.push_back(p);
        }
    }
    return std::nullopt;
}

// The pointer goes into controls_, so it lasts only until define() or set() replaces the list.
const Control* KeyBindings::holder(Key k) const {
    for (const Control& c : controls_)
        if (has(c.keys, k)) return &c;
    return nullptr;
}

bool KeyBindings::set(std::vector<Control> controls) {
    if (problem(controls)) return false;
    if (controls != controls_) {
        controls_ = std::move(controls);
        ++revision_;
    }
    return true;
}

// Works on a copy, so that the revision moves only on a real change. With keys {W, Up}, binding Up
// to slot 0 gives {Up, Up}, then the old slot takes W: {Up, W}. With {W}, binding W to slot 1
// gives {W, W}, the first is erased, and {W} stays as it was.
bool KeyBindings::bind(size_t index, size_t slot, Key k) {
    if (index >= controls_.size() || slot >= kKeySlots || reserved(k)) return false;
    const Control* other = holder(k);
    if (other && other != &controls_[index]) return false;
    std::vector<Key>& keys = controls_[index].keys;
    const std::optional<Key> old = slot < keys.size() ? std::optional(keys[slot]) : std::nullopt;
    if (old == k) return true;
    std::vector<Key> now = keys;
    // Filling with k leaves no gap: slot 1 of an empty list gives {k, k}, and the loop below cuts
    // it to {k}.
    now.resize(std::max(now.size(), slot + 1), k);
    now[slot] = k;
    // k's old slot takes the key it replaces, or goes.
    for (size_t i = 0; i < now.size(); ++i)
        if (i != slot && now[i] == k) {
            if (old) now[i] = *old;
            else now.erase(now.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (now != keys) {
        keys = std::move(now);
        ++revision_;
    }
    return true;
}

bool KeyBindings::readByDefault(Key k) const {
    for (const Control& c : defaults_)
        if (c.key == k || has(c.keys, k)) return true;
    return false;
}

std::vector<Key> KeyBindings::gameKeys(Key device) const {
    if (reserved(device)) return {device};
    std::vector<Key> out;
    for (const Control& c : controls_)
        if (has(c.keys, device)) addOnce(out, c.key);
    if (out.empty() && !readByDefault(device)) out.push_back(device);
    return out;
}

std::vector<Key> KeyBindings::gameKeys(PadInput p) const {
    std::vector<Key> out;
    if (auto k = menuKey(p)) out.push_back(*k);
    for (const Control& c : controls_)
        if (has(c.pad, p)) addOnce(out, c.key);
    return out;
}

// Rebuilding the full list is what lets two sources share a game key: when one lets go, the other
// still puts it in held.
void KeyBindings::sync(Input& input) {
    std::vector<Key> held;
    for (size_t i = 0; i < deviceKeys_.size(); ++i)
        if (deviceKeys_[i])
            for (Key g : gameKeys(static_cast<Key>(i))) addOnce(held, g);
    for (PadInput p : padInputs_)
        for (Key g : gameKeys(p)) addOnce(held, g);
    held_.update(input, held);
}

// One key ends the capture. Both callers return at once on true, so that press reaches neither
// deviceKeys_ nor the game.
bool KeyBindings::take(Key device) {
    if (!capturing_) return false;
    captured_ = device;
    capturing_ = false;
    return true;
}

void KeyBindings::press(Key device, Input& input) {
    if (take(device)) return;
    deviceKeys_[static_cast<size_t>(device)] = true;
    sync(input);
}

void KeyBindings::release(Key device, Input& input) {
    // Capturing does not stop a release, so a key held since before the capture still comes up.
    deviceKeys_[static_cast<size_t>(device)] = false;
    sync(input);
}

void KeyBindings::tap(Key device, Input& input) {
    if (take(device)) return;
    for (Key g : gameKeys(device))
        if (!held_.holds(g)) input.tapKey(g);
}

// The first default control with p decides. An input that no control has by default gives false,
// and pads() then zeroes its axis.
bool KeyBindings::onItsOwnControl(PadInput p) const {
    for (size_t i = 0; i < defaults_.size(); ++i)
        if (has(defaults_[i].pad, p)) return has(controls_[i].pad, p);
    return false;
}

void KeyBindings::pads(const std::vector<PadState>& pads, Input& input) {
    std::vector<PadInput> on;
    std::vector<const PadState*> states;
    for (const PadState& pad : pads) {
        for (PadInput p : padInputs(pad)) addOnce(on, p);
        states.push_back(&pad);
    }
    padInputs_ = std::move(on);
    sync(input);  // also after a change of the bindings under a held key
    // A stick's direction or a trigger drives in proportion only while it stays on its own
    // control; moved to another, it is that control's button alone.
    padAxes(input, states);
    // Must follow padAxes(), whose values it reads. Each sign is judged alone: with StickLeft
    // moved to another control, -0.6 becomes 0, while +0.6 stays if StickRight is still on its
    // own.
    const auto gate = [&](Axis a, PadInput less, PadInput more) {
        const float v = input.axis(a);
        if ((v < 0 && !onItsOwnControl(less)) || (v > 0 && !onItsOwnControl(more))) input.setAxis(a, 0);
    };
    gate(Axis::LeftStickX, PadInput::StickLeft, PadInput::StickRight);
    gate(Axis::LeftStickY, PadInput::StickUp, PadInput::StickDown);
    gate(Axis::LeftTrigger, PadInput::LeftTrigger, PadInput::LeftTrigger);
    gate(Axis::RightTrigger, PadInput::RightTrigger, PadInput::RightTrigger);
}

void KeyBindings::capture(bool on) {
    capturing_ = on;
    // Cleared whether on is true or false: capture(false) also drops a key taken but not yet
    // collected with takeCaptured().
    captured_.reset();
}

}  // namespace eng
