/*
 * Keeps one scheme number for the whole run and activates the matching entry of each canvas's
 * list. Selecting only stores the number; a running canvas notices the difference from shown_ in
 * its next update.
 */
#include "packages/vehicle/driving_controls.h"

namespace pkg {

namespace {
int32_t& selected() {
    static int32_t s = kTouchButtons;
    return s;
}
}  // namespace

void DrivingControls::selectScheme(int32_t scheme) {
    // Ignoring numbers out of range is also what lets a startScheme of -1 leave the run's choice
    // alone.
    if (scheme >= kTouchButtons && scheme <= kJoystick) selected() = scheme;
}
int32_t DrivingControls::scheme() { return selected(); }

void DrivingControls::onCreate() { selectScheme(startScheme); }

void DrivingControls::onEnable() { show(); }

// The scheme may change while the canvas is up.
void DrivingControls::onUpdate() {
    if (shown_ != selected()) show();
}

void DrivingControls::show() {
    shown_ = selected();
    for (size_t i = 0; i < schemes.size(); ++i)
        if (eng::GameObject* o = schemes[i].get()) o->setActive(static_cast<int32_t>(i) == shown_);
}

ENG_REGISTER(DrivingControls) {
    t.field("schemes", &DrivingControls::schemes);
    t.field("startScheme", &DrivingControls::startScheme);
    // Passes the address of the static itself, which lives until the program ends.
    eng::TypeRegistry::get().addStatic("DrivingControls.scheme", &selected());
}

}  // namespace pkg
