#include "engine/render/ui_pointer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

const UiElement* controlAt(const UiView& view, glm::vec2 p) {
    const int i = view.controlOf(view.hit(p));
    return i < 0 ? nullptr : &view.elements[static_cast<size_t>(i)];
}

const UiElement* elementOf(const UiView& view, const GameObject* o) {
    for (const UiElement& e : view.elements)
        if (e.object == o) return &e;
    return nullptr;
}

// Pixels a press may wander and still be a tap; further, inside a scroll view, it drags.
constexpr float kDragStart = 12.0f;
// Canvas units a wheel notch scrolls.
constexpr float kWheelStep = 120.0f;

}  // namespace

float trackValue(const UiElement& e, glm::vec2 p, float handle) {
    const glm::vec2 size = e.max - e.min;
    const bool vertical = size.y > size.x;
    const float length = (vertical ? size.y : size.x) * (1.0f - handle);
    if (length <= 0) return 0.0f;
    const float along = vertical ? e.max.y - p.y : p.x - e.min.x;
    const float half = (vertical ? size.y : size.x) * handle * 0.5f;
    return std::clamp((along - half) / length, 0.0f, 1.0f);
}

float angleAbout(const UiElement& e, glm::vec2 p) {
    const glm::vec2 d = p - e.centre();
    return glm::degrees(std::atan2(d.x, -d.y));  // window +Y is down
}

void UiPointer::down(const UiView& view, glm::vec2 p) {
    button_ = nullptr;
    dragged_ = nullptr;
    scrolling_ = false;
    downAt_ = last_ = p;
    const int sv = view.scrollViewOf(view.hit(p));
    scrollView_ = sv < 0 ? nullptr : view.elements[static_cast<size_t>(sv)].object;
    const UiElement* c = controlAt(view, p);
    if (!c) return;
    if (c->button) {
        if (c->button->pointerDown()) button_ = c->button;
    } else {
        dragged_ = c->object;
        if (c->dial) {
            c->dial->grab();
            dialFrom_ = angleAbout(*c, p);
        }
        drag(view, p);
    }
}

void UiPointer::move(const UiView& view, glm::vec2 p) {
    const UiElement* c = controlAt(view, p);
    hovered_ = c ? c->object : nullptr;
    drag(view, p);
    dragContent(view, p);
    last_ = p;
}

void UiPointer::wheel(const UiView& view, glm::vec2 p, glm::vec2 notches) {
    const int i = view.scrollViewAt(p);
    if (i < 0) return;
    const UiElement& e = view.elements[static_cast<size_t>(i)];
    e.scrollView->scrollBy((e.scrollView->horizontal ? notches.x - notches.y : -notches.y) * kWheelStep);
}

// A press in a scroll view that is not working a slider, a bar or a dial drags the content along
// with the pointer once it has moved further than a tap.
void UiPointer::dragContent(const UiView& view, glm::vec2 p) {
    const UiElement* e = elementOf(view, scrollView_.get());
    if (!e || dragged_.get()) return;
    if (!scrolling_) {
        if (glm::distance(p, downAt_) <= kDragStart) return;
        scrolling_ = true;
        last_ = downAt_;  // the content keeps under the pointer from where it went down
        if (Button* b = button_.get()) b->pointerUp();
        button_ = nullptr;
    }
    const int axis = e->scrollView->horizontal ? 0 : 1;
    e->scrollView->scrollBy(-(p - last_)[axis] / e->scale);
}

void UiPointer::up(const UiView& view, glm::vec2 p) {
    if (const UiElement* e = elementOf(view, dragged_.get()); e && e->dial) e->dial->release();
    dragged_ = nullptr;
    scrollView_ = nullptr;
    Button* b = button_.get();
    button_ = nullptr;
    if (!b || !b->pointerUp()) return;
    const UiElement* c = controlAt(view, p);
    if (c && c->button == b) b->click();
}

void UiPointer::drag(const UiView& view, glm::vec2 p) {
    const UiElement* e = elementOf(view, dragged_.get());
    if (!e) return;
    if (e->slider) {
        Slider& s = *e->slider;
        s.setValue(s.minValue() + trackValue(*e, p) * (s.maxValue() - s.minValue()));
    } else if (e->scrollbar) {
        e->scrollbar->setValue(trackValue(*e, p, e->scrollbar->size()));
    } else if (e->dial && glm::distance(p, e->centre()) > 1.0f) {
        // Turned by the change of angle, wrapped into a half turn, so going past straight down
        // keeps turning the same way rather than jumping a full turn back.
        const float now = angleAbout(*e, p);
        const float turn = std::remainder(now - dialFrom_, 360.0f);
        dialFrom_ = now;
        e->dial->setAngle(e->dial->angle() + turn);
    }
}

}  // namespace eng
