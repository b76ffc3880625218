#pragma once
// A UI button. A press reaches it only while it is running (enabled, its object active in the
// hierarchy) and interactable; each step of a press checks that again, so a pointer-down binding
// that hides the button also stops the click.

#include "engine/core/events.h"

namespace eng {

class Button : public Behaviour {
    ENG_COMPONENT(Button)
public:
    bool interactable = true;
    EventList onClick;
    EventList onPointerDown;
    EventList onPointerUp;

    bool reachable() const { return interactable && isActiveAndEnabled(); }
    // A full click as the player makes it: pointer down, pointer up, click. False when the press
    // did not reach the button; what that means is up to the caller.
    bool press();
    bool pointerDown();
    bool pointerUp();
    // The last step of a press: a pointer released over the button it went down on.
    bool click() { return raise(onClick); }
    // Between a pointer-down that reached it and the pointer-up: controls that act for as long as
    // they are held (a throttle pedal) read it. Hiding or disabling the button lets go.
    bool held() const { return held_; }

    void onDisable() override { held_ = false; }

private:
    bool raise(const EventList& list);
    bool held_ = false;
};

}  // namespace eng
