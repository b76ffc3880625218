#pragma once
// Menus without a pointer: the keyboard's Tab (a gamepad's Back) moves the focus to the next button
// the player could click, Shift+Tab to the one before, and Enter (a gamepad's A) presses it through
// the same Button::press scripts use. A button hidden under a dialog is not in the cycle; a dialog's
// only button takes Enter without a Tab to it first.

#include "engine/render/ui_view.h"

namespace eng {

class UiFocus {
public:
    // Moves the focus `step` buttons on (or back, when negative), round the end.
    void move(const UiView& view, int step);
    // Presses the focused button, or with none focused the only one there is; false when there is
    // none or it cannot be reached any more.
    bool press(const UiView& view);
    const Button* focused() const { return focused_.get(); }

private:
    Ref<Button> focused_;
};

// The buttons a pointer could press, in drawing order: reachable, and on top at their centre.
std::vector<Button*> focusableButtons(const UiView& view);

}  // namespace eng
