/*
 * Turns keys into presses of on-screen buttons. Each action has a list of candidates, and the
 * first reachable one takes the press. Most keys act once when they go down, while the throttle is
 * held across frames through held_.
 */
#include "game/controls/KeyboardShortcuts.h"

#include "engine/core/engine.h"
#include "engine/ui/modal.h"

namespace {

eng::Button* firstShown(const std::vector<eng::Ref<eng::Button>>& buttons) {
    for (const auto& ref : buttons)
        if (eng::Button* b = ref.get(); b && b->reachable()) return b;
    return nullptr;
}

bool pressShown(const std::vector<eng::Ref<eng::Button>>& buttons) {
    eng::Button* b = firstShown(buttons);
    if (b) b->press();
    return b != nullptr;
}

}  // namespace

void KeyboardShortcuts::onUpdate() {
    const eng::Input& in = engine().input();
    // Read before Escape acts, so a back press that closes the dialog still blocks the other keys
    // this frame.
    const bool dialog = eng::Modal::shown(engine());
    if (in.keyDown(eng::Key::Escape) && !pressShown(back) && !dialog) pressShown(pause);
    // Under a dialog the keys press nothing behind it, as the pointer cannot.
    if (dialog) return holdThrottle(false);
    if (in.keyDown(eng::Key::E)) pressShown(door);
    if (in.keyDown(eng::Key::Q)) pressShown(implement);
    if (in.keyDown(eng::Key::R)) pressShown(reset);
    holdThrottle(in.key(eng::Key::W) || in.key(eng::Key::Up));
}

// No update may follow to notice the key's release, so the pedal is let go here.
void KeyboardShortcuts::onDisable() { holdThrottle(false); }

void KeyboardShortcuts::holdThrottle(bool want) {
    // A pedal hidden under the keys (the scheme switched) has let go: the shown one takes over.
    if (held_ && !held_->held()) held_ = nullptr;
    if (want && !held_) {
        // A refused pointerDown leaves held_ empty, so the next update tries again while the key
        // stays down.
        if (eng::Button* b = firstShown(throttle); b && b->pointerDown()) held_ = b;
    } else if (!want && held_) {
        held_->pointerUp();
        held_ = nullptr;
    }
}

ENG_REGISTER(KeyboardShortcuts) {
    t.field("door", &KeyboardShortcuts::door);
    t.field("implement", &KeyboardShortcuts::implement);
    t.field("reset", &KeyboardShortcuts::reset);
    t.field("pause", &KeyboardShortcuts::pause);
    t.field("back", &KeyboardShortcuts::back);
    t.field("throttle", &KeyboardShortcuts::throttle);
}
