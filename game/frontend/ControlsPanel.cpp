/*
 * Lets the player change key bindings through a short wait that spans frames. A click arrives in
 * Rebind as one number for row and key, which is kept in waiting_ while the bindings capture the
 * keyboard. onUpdate then polls for the captured key and hands it to take, which ends the wait and
 * binds the key or says why not. The rows hold no state of their own: show rewrites them from the
 * bindings.
 */
#include "game/frontend/ControlsPanel.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "game/shared/helpers.h"

namespace {

constexpr const char* kHint = "Click a key to change it.";

std::string keysText(const eng::Control& c) {
    std::vector<std::string> keys;
    for (eng::Key k : c.keys) keys.push_back(eng::keyLabel(k));
    return keys.empty() ? "no key" : fmt::format("{}", fmt::join(keys, ", "));
}

eng::Text& textOf(eng::GameObject& o) { return o.requireComponent<eng::Text>(); }

}  // namespace

eng::KeyBindings& ControlsPanel::bindings() { return engine().service<eng::KeyBindings>(); }

void ControlsPanel::Open() {
    game::clickSound(engine());
    settingsPanel->setActive(false);
    gameObject().setActive(true);
}

void ControlsPanel::Back() {
    game::clickSound(engine());
    gameObject().setActive(false);
    settingsPanel->setActive(true);
}

void ControlsPanel::onEnable() {
    message->text = kHint;
    show();
}

// However the panel closes, the capture ends with it; otherwise the bindings would go on capturing
// with no panel to take the key.
void ControlsPanel::onDisable() { stopWaiting(); }

void ControlsPanel::Rebind(int32_t key) {
    game::clickSound(engine());
    // Key button 5 is row 2, second key: 5 / 2 = 2 here and 5 % 2 = 1 in take.
    const auto& control = eng::at(bindings().controls(), key / 2, "controls");
    stopWaiting();
    waiting_ = key;
    bindings().capture(true);
    show();
    message->text = "Press the new key for " + control.label + " (Escape cancels).";
}

void ControlsPanel::ResetToDefaults() {
    game::clickSound(engine());
    stopWaiting();
    bindings().reset();
    show();
    message->text = "Every control has its default keys again.";
}

void ControlsPanel::onUpdate() {
    const bool escape = engine().input().keyDown(eng::Key::Escape);
    if (waiting_) {
        if (auto k = bindings().takeCaptured()) take(*k);
        // A pad's B or Start reaches the game as Escape, past the keyboard's capture.
        else if (escape) take(eng::Key::Escape);
    } else if (escape) {
        // The main menu answers Escape in its settings with the quit question; this panel goes
        // with the settings it belongs to.
        gameObject().setActive(false);
        // The panel has just closed, so the rows are not refreshed.
        return;
    }
    // Catches bindings changed from outside the panel, such as by an edited file.
    if (bindings().revision() != shown_) show();
}

void ControlsPanel::take(eng::Key k) {
    // Both numbers must be worked out before stopWaiting, which empties waiting_.
    const size_t index = static_cast<size_t>(*waiting_ / 2), slot = static_cast<size_t>(*waiting_ % 2);
    stopWaiting();
    eng::KeyBindings& b = bindings();
    const eng::Control& control = eng::at(b.controls(), static_cast<long long>(index), "controls");
    const eng::Control* holder = b.holder(k);
    // Escape is tested first, so it cancels and is never bound. A key this control already holds
    // passes the holder test and is left to bind.
    if (k == eng::Key::Escape)
        message->text = "Nothing changed: " + control.label + " keeps " + keysText(control) + ".";
    else if (eng::KeyBindings::reserved(k))
        message->text = eng::keyLabel(k) + " is kept for the menus";
    else if (holder && holder != &control)
        message->text = eng::keyLabel(k) + " is already " + holder->label;
    else if (b.bind(index, slot, k))
        message->text = control.label + ": " + keysText(control) + ".";
    // Needed after a refusal too, to turn the "..." back into the key's label.
    show();
}

void ControlsPanel::stopWaiting() {
    if (waiting_) bindings().capture(false);
    waiting_.reset();
}

void ControlsPanel::show() {
    const auto& controls = bindings().controls();
    // Rows beyond the last control are hidden; with 7 controls and 9 rows, rows 7 and 8 go.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->setActive(i < controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        eng::GameObject& row = *eng::at(rows, static_cast<long long>(i), "rows");
        const eng::Control& c = controls[i];
        textOf(row.child(0)).text = c.label;
        for (size_t slot = 0; slot < eng::KeyBindings::kKeySlots; ++slot) {
            // An empty waiting_ equals no number, so without a wait no button shows "...".
            const bool waiting = waiting_ == static_cast<int32_t>(i * 2 + slot);
            textOf(row.child(1 + slot).child(0)).text =
                waiting ? "..." : slot < c.keys.size() ? eng::keyLabel(c.keys[slot]) : "add";
        }
        std::vector<std::string> pad;
        for (eng::PadInput p : c.pad) pad.emplace_back(eng::padInputLabel(p));
        textOf(row.child(3)).text = pad.empty() ? "none" : fmt::format("{}", fmt::join(pad, ", "));
    }
    shown_ = bindings().revision();
}

ENG_REGISTER(ControlsPanel) {
    t.field("settingsPanel", &ControlsPanel::settingsPanel);
    t.field("rows", &ControlsPanel::rows);
    t.field("message", &ControlsPanel::message);
    t.handler("Open", &ControlsPanel::Open);
    t.handler("Back", &ControlsPanel::Back);
    t.handler("Rebind", &ControlsPanel::Rebind);
    t.handler("ResetToDefaults", &ControlsPanel::ResetToDefaults);
}
