#pragma once
// The player's pointer (a mouse or a finger) over the UI. It goes down on the top-most element that
// catches it and acts on the control that element belongs to: a button gets pointer-down, then
// pointer-up and, when released over it, the click, through the same Button calls scripts use; a
// slider or a scrollbar follows the pointer while it is held; a dial turns as the pointer goes
// round its centre. Inside a scroll view, a press that moves further than a tap would drags the
// content instead (the button under it gets its pointer-up, never the click); the wheel scrolls
// the scroll view under the pointer.

#include <glm/glm.hpp>

#include "engine/render/ui_view.h"

namespace eng {

class UiPointer {
public:
    void down(const UiView& view, glm::vec2 p);
    void move(const UiView& view, glm::vec2 p);
    void up(const UiView& view, glm::vec2 p);
    // Wheel notches: +Y away from the player (back towards the start), +X to the right.
    void wheel(const UiView& view, glm::vec2 p, glm::vec2 notches);

    // For the looks: the control under the pointer (a held button knows it is held).
    const GameObject* hovered() const { return hovered_.get(); }

private:
    void drag(const UiView& view, glm::vec2 p);
    void dragContent(const UiView& view, glm::vec2 p);

    Ref<GameObject> hovered_;
    Ref<Button> button_;
    Ref<GameObject> dragged_;  // the slider's, scrollbar's or dial's object
    float dialFrom_ = 0;       // a dragged dial: the pointer's last angle about its centre
    Ref<GameObject> scrollView_;  // the scroll view the press went down in, if any
    bool scrolling_ = false;      // the press has become a drag of its content
    glm::vec2 downAt_{0}, last_{0};
};

// Where along a control's track the pointer is, 0 to 1: left to right, or bottom to top for a
// track taller than it is wide. A scrollbar's handle takes up `handle` of the track.
float trackValue(const UiElement& e, glm::vec2 p, float handle = 0.0f);

// The direction from an element's centre to the pointer, degrees clockwise from straight up.
float angleAbout(const UiElement& e, glm::vec2 p);

}  // namespace eng
