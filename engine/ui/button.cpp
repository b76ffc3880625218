/*
 * Turns a press into up to three event lists raised in turn, with raise() as the one gate they all
 * pass.
 */
#include "engine/ui/button.h"

namespace eng {

bool Button::press() {
    if (!pointerDown()) return false;
    pointerUp();
    click();
    return true;
}

bool Button::pointerDown() {
    held_ = raise(onPointerDown);
    return held_;
}

bool Button::pointerUp() {
    // Cleared before the gate, so a button that has become unreachable is still let go, though
    // onPointerUp stays silent.
    held_ = false;
    return raise(onPointerUp);
}

bool Button::raise(const EventList& list) {
    if (!reachable()) return false;
    list.invoke(engine());
    return true;
}

ENG_REGISTER(Button) {
    t.field("interactable", &Button::interactable);
    t.field("onClick", &Button::onClick);
    t.field("onPointerDown", &Button::onPointerDown);
    t.field("onPointerUp", &Button::onPointerUp);
}

}  // namespace eng
