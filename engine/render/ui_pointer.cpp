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
}

void UiPointer::up(const UiView& view, glm::vec2 p) {
    if (const UiElement* e = elementOf(view, dragged_.get()); e && e->dial) e->dial->release();
    dragged_ = nullptr;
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
